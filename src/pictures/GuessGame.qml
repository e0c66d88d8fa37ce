import QtQuick
import Lumikid.Movie

// Guess what hides behind the clouds: a picture of the picture pack lies
// under nine little clouds that blow away one by one. Three pictures of the
// same kind wait below; the right one sends "nextgame" (the host cheers),
// all clouds fly off and the name is spoken. A wrong one wobbles, a voice
// says think again, and one more cloud goes. Ten rounds, then the score.
Scene {
    id: game
    theme: "meadow"
    sunX: 0.9
    sunY: 0.14

    // The kinds of the picture pack, each a catalogue of Data/XML whose
    // items have their picture in Data/picture/ktrw.
    readonly property var kinds: ["认识动物", "美味食物", "交通工具", "常见蔬菜", "认识乐器", "生活用品"]
    // Without the pack: pictures of our own, by kind.
    readonly property var fallback: [
        ["🐶", "🐱", "🐰", "🐻", "🐼", "🐸", "🐵", "🦁"],
        ["🍎", "🍌", "🍇", "🍓", "🍉", "🍊", "🍒", "🍍"],
        ["🚗", "🚌", "🚲", "✈️", "🚂", "🚀", "⛵", "🚒"]
    ]
    readonly property int rounds: 10
    readonly property int clouds: 9

    property var groups: []      // [[{name, picture}]] one list per kind
    property var answer: ({ name: "", picture: "" })
    property var choices: []
    property bool solved: false
    property int round: 0
    property int score: 0
    property int shown: 0        // how many clouds have blown away
    property bool over: false

    function loadPack() {
        const found = []
        for (const kind of kinds) {
            const group = Catalogue.items(movie.url("Data/XML/" + kind + ".xml"))
                .map(item => ({ name: item.ChineseName || "", picture: "Data/picture/ktrw/" + (item.ChineseName || "") + ".png" }))
                .filter(p => p.name !== "" && !/[\/\\]/.test(p.name) && Catalogue.exists(movie.url(p.picture)))
            if (group.length >= 3)
                found.push(group)
        }
        if (found.length === 0)
            for (const emojis of fallback)
                found.push(emojis.map(e => ({ name: e, picture: "" })))
        groups = found
    }

    function pickFrom(list, count, except) {
        const left = list.filter(p => p.name !== except)
        const chosen = []
        while (chosen.length < count && left.length > 0)
            chosen.push(left.splice(Math.floor(Math.random() * left.length), 1)[0])
        return chosen
    }

    function newRound() {
        const group = groups[Math.floor(Math.random() * groups.length)]
        const next = pickFrom(group, 1, answer.name)[0]
        const options = pickFrom(group, 2, next.name)
        options.splice(Math.floor(Math.random() * (options.length + 1)), 0, next)
        answer = next
        choices = options
        solved = false
        shown = 0
        revealing = false  // and again: the count starts afresh
        revealing = true
        movie.playSound("Data/Sound/biaoti/guess.mp3")
    }

    function newGame() {
        round = 0
        score = 0
        over = false
        newRound()
    }

    function guess(tile, choice) {
        if (solved || over)
            return
        if (choice.name === answer.name) {
            solved = true
            score += 1
            shown = clouds
            revealing = false
            tile.showRight()
            praise.start()
            sayName.restart()
            nextRound.restart()
        } else {
            shown = Math.min(clouds - 1, shown + 1)
            tile.wobble()
            movie.playSound("Data/Sound/bguse/think" + Math.floor(Math.random() * 7) + ".mp3")
        }
    }

    // After a round: the next one, or the score after the tenth.
    function finishRound() {
        nextRound.stop()
        round += 1
        if (round < rounds) {
            newRound()
        } else {
            over = true
            celebration.show("答对了 " + score + " 个！")
        }
    }

    Component.onCompleted: {
        loadPack()
        newGame()
    }

    // A cloud blows away every few seconds, so the picture shows bit by bit;
    // not while the game is off screen.
    property bool revealing: false
    Timer {
        id: reveal
        interval: 2500
        repeat: true
        running: game.revealing && movie.shown
        onTriggered: {
            if (game.shown < game.clouds - 1)
                game.shown += 1
            else
                game.revealing = false
        }
    }
    // The name is spoken once the host's cheer has sounded.
    Timer {
        id: sayName
        interval: 1400
        onTriggered: {
            if (game.answer.picture !== "")
                movie.playSound("Data/Sound/zici/" + game.answer.name + ".mp3")
        }
    }
    Timer {
        id: nextRound
        interval: 3000
        onTriggered: game.finishRound()
    }

    Stage {
        HomeButton {}

        TitleBanner {
            x: 177; y: 8; width: 500; height: 68
            text: game.solved ? "是" + (game.answer.picture !== "" ? game.answer.name : "它") + "！" : "云朵后面藏着谁？"
            emoji: game.solved ? "😄" : "🤔"
            color: "#f76707"
        }

        Counter {
            objectName: "score"
            x: 690; y: 100; width: 140; height: 52
            emoji: "⭐"
            label: "答对"
            value: String(game.score)
            color: Theme.right
        }
        Counter {
            objectName: "round"
            x: 690; y: 162; width: 140; height: 52
            emoji: "🚩"
            value: String(Math.min(game.round + 1, game.rounds)) + "/" + game.rounds
            color: "#4dabf7"
        }

        // The peephole with the hidden picture under its clouds.
        Panel {
            id: window
            x: 282; y: 88; width: 290; height: 220
            radius: 30
            fillTop: "#d0ebff"
            fill: "#a5d8ff"
            border.color: "white"
            border.width: 6
            clip: true

            Item {
                id: hidden
                objectName: "hidden"
                readonly property string name: game.answer.name
                anchors.fill: parent
                anchors.margins: 16
                scale: game.solved ? 1.08 : 1
                Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
                Image {
                    anchors.fill: parent
                    visible: game.answer.picture !== ""
                    source: game.answer.picture === "" ? "" : movie.url(game.answer.picture)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.centerIn: parent
                    visible: game.answer.picture === ""
                    text: game.answer.name
                    font.family: Theme.emojiFont
                    font.pixelSize: 150
                }
            }
            // Nine cloud tiles in three rows cover it all; they blow away in
            // a fixed scattered order.
            Repeater {
                model: game.clouds
                Panel {
                    id: tile
                    required property int index
                    readonly property int order: [4, 0, 8, 2, 6, 1, 7, 3, 5][index]
                    readonly property bool gone: order < game.shown
                    readonly property real cellWidth: window.width / 3
                    readonly property real cellHeight: window.height / 3
                    objectName: "cloud" + index
                    width: cellWidth + 2; height: cellHeight + 2
                    x: (index % 3) * cellWidth - 1 + (gone ? window.width : 0)
                    y: Math.floor(index / 3) * cellHeight - 1 - (gone ? 60 : 0)
                    radius: 4
                    fillTop: "#ffffff"
                    fill: "#e7f5ff"
                    opacity: gone ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 500 } }
                    Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }
                    Behavior on y { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }
                    Cloud {
                        anchors.centerIn: parent
                        width: tile.cellWidth * 0.8
                        color: "#a5d8ff"
                        opacity: 0.6
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: window.horizontalCenter
            y: 330
            spacing: 40
            Repeater {
                model: game.choices
                AnswerTile {
                    id: choice
                    required property var modelData
                    required property int index
                    readonly property string name: modelData.name
                    objectName: "choice" + index
                    width: 128; height: 128
                    // Only the right picture sends, and only once a round.
                    command: !game.solved && !game.over && modelData.name === game.answer.name ? "nextgame" : ""
                    emoji: modelData.picture === "" ? modelData.name : ""
                    source: modelData.picture === "" ? "" : movie.url(modelData.picture)
                    color: Theme.tile(index * 3 + 1)
                    transform: Translate { id: shift }
                    onClicked: game.guess(choice, modelData)

                    function wobble() { shake.restart() }
                    SequentialAnimation {
                        id: shake
                        NumberAnimation { target: shift; property: "x"; to: -10; duration: 90; easing.type: Easing.OutQuad }
                        NumberAnimation { target: shift; property: "x"; to: 10; duration: 160; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: shift; property: "x"; to: -6; duration: 140; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: shift; property: "x"; to: 0; duration: 120; easing.type: Easing.OutQuad }
                    }
                }
            }
        }

        StarBurst {
            id: praise
            originX: window.x + window.width / 2
            originY: window.y + window.height / 2
            reach: 220
            text: "真棒！"
        }

        Celebration {
            id: celebration
            emoji: game.score >= 8 ? "🏆" : "🌟"
            onAgain: game.newGame()
        }
    }
}
