import QtQuick
import Lumikid.Movie

// Memory: cards lie face down; two taps turn two cards. A pair stays open,
// two different cards turn back (and the window encourages: "btnwrong").
// Three levels of 3, 4 and 6 pairs; each finished level is cheered
// ("btn_success"), the last one with a trophy. "btnbegin" starts, the ear
// repeats the instructions ("btnshuming").
Scene {
    id: game
    theme: "candy"
    sunX: 0.9
    sunY: 0.12

    readonly property var levels: [3, 4, 6]
    readonly property var pictures: ["🐶", "🐱", "🐰", "🐻", "🐼", "🐸", "🦁", "🐵", "🐷", "🐔",
                                     "🍎", "🍌", "🍓", "🍉", "🍇", "🚗", "🚀", "⚽", "🎈", "🌻"]
    property int level: 0
    property bool started: false
    property bool levelDone: false
    property bool won: false
    property var faces: []
    property var open: []        // indexes of the one or two cards turned up
    property var matched: []     // one flag per card
    property bool busy: false    // two different cards are showing

    function deal(n) {
        level = n
        const pairs = Catalogue.shuffled(pictures).slice(0, levels[n])
        faces = Catalogue.shuffled(pairs.concat(pairs))
        matched = faces.map(() => false)
        open = []
        busy = false
        levelDone = false
        won = false
    }

    function begin() {
        started = true
        deal(0)
    }

    function isUp(i) { return matched[i] || open.indexOf(i) >= 0 }

    function turn(i) {
        if (!started || busy || levelDone || isUp(i))
            return
        open = open.concat([i])
        if (open.length < 2)
            return
        const a = open[0], b = open[1]
        if (faces[a] === faces[b]) {
            const m = matched.slice()
            m[a] = m[b] = true
            matched = m
            open = []
            if (m.every(x => x)) {
                levelDone = true
                finish.restart()
            }
        } else {
            busy = true
            turnBack.restart()
        }
    }

    // After a finished level: the next one, or the trophy after the last.
    function nextLevel() {
        finish.stop()
        if (level + 1 < levels.length) {
            deal(level + 1)
        } else {
            won = true
            celebration.show("你的记忆力真棒！")
        }
    }

    Timer {
        id: turnBack
        interval: 900
        onTriggered: {
            game.open = []
            game.busy = false
            movie.command("btnwrong")
        }
    }
    Timer {
        id: finish
        interval: 700
        onTriggered: {
            movie.command("btn_success")
            praise.start(game.level + 1 < game.levels.length ? "过关啦！" : "")
            advance.restart()
        }
    }
    Timer {
        id: advance
        interval: 1600
        onTriggered: game.nextLevel()
    }

    Stage {
        HomeButton {
            z: 10
        }
        PictureButton {
            x: 770; y: 6; width: 70; height: 92
            shape: "round"
            z: 10
            command: "btnshuming"
            emoji: "👂"
            label: "说明"
            color: "#4dabf7"
        }
        TitleBanner {
            x: 222; y: 8; width: 410; height: 70
            text: "翻翻看，找一对"
            emoji: "🧠"
            color: "#7950f2"
        }
        Counter {
            objectName: "level"
            visible: game.started
            x: 640; y: 30; width: 124; height: 46
            emoji: "🚩"
            label: "关卡"
            value: String(game.level + 1)
            color: "#f783ac"
        }

        Grid {
            id: board
            readonly property int count: game.faces.length
            readonly property real cell: count > 8 ? 104 : 118
            columns: count === 6 ? 3 : 4
            spacing: 16
            x: (854 - width) / 2
            y: 96 + (370 - height) / 2

            Repeater {
                id: cards
                model: game.faces.length
                Item {
                    id: card
                    required property int index
                    readonly property string face: game.faces[index] || ""
                    readonly property bool up: game.isUp(index)
                    readonly property bool paired: game.matched[index] === true
                    objectName: "card" + index
                    width: board.cell; height: board.cell

                    // Turning over: the card narrows to nothing and widens
                    // again with its other side.
                    property bool showing: up
                    onUpChanged: flip.restart()
                    transform: Scale { id: turnScale; origin.x: card.width / 2; xScale: 1 }
                    SequentialAnimation {
                        id: flip
                        NumberAnimation { target: turnScale; property: "xScale"; to: 0; duration: 110 }
                        ScriptAction { script: card.showing = card.up }
                        NumberAnimation { target: turnScale; property: "xScale"; to: 1; duration: 130 }
                    }

                    Panel {
                        anchors.fill: parent
                        radius: 20
                        fillTop: card.showing ? "#ffffff" : "#9775fa"
                        fill: card.showing ? Theme.paper : "#7048e8"
                        border.color: card.paired ? Theme.right : "white"
                        border.width: 5
                        Text {
                            anchors.centerIn: parent
                            text: card.showing ? card.face : "❓"
                            opacity: card.showing ? 1 : 0.55
                            font.family: Theme.emojiFont
                            font.pixelSize: card.showing ? board.cell * 0.62 : board.cell * 0.4
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: game.turn(card.index)
                    }
                }
            }
        }

        StarBurst {
            id: praise
            originX: 427
            originY: 270
            reach: 230
            text: "过关啦！"
        }

        // Before the first game: what to do, and the big start button.
        Item {
            anchors.fill: parent
            visible: !game.started
            // Dims beside the design frame too.
            Rectangle { x: -500; y: -500; width: parent.width + 1000; height: parent.height + 1000; color: "#40384f"; opacity: 0.35 }
            MouseArea { anchors.fill: parent }
            Panel {
                x: 207; y: 120; width: 440; height: 300
                radius: 36
                fill: Theme.paper
                border.color: "#b197fc"
                border.width: 8
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 24
                    text: "🐶 ＋ 🐶"
                    font.family: Theme.emojiFont
                    font.pixelSize: 64
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 112
                    text: "翻开两张一样的牌"
                    color: Theme.ink
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 30
                }
                PictureButton {
                    objectName: "begin"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 170; width: 200; height: 110
                    command: "btnbegin"
                    emoji: "▶️"
                    label: "开始"
                    color: Theme.right
                    onClicked: game.begin()
                }
            }
        }

        Celebration {
            id: celebration
            onAgain: game.deal(0)
        }
    }
}
