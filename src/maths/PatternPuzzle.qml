import QtQuick
import Lumikid.Movie

// Pattern puzzles: find what goes in the gap of a row. The chooser sends
// "btn_fanwei" with a topic (numbers within 20, 100 or 1000, or pictures)
// and "btn_nandu" with the level; the host sends each question in
// variables and goes to the frame that lays it out: 2 and 6 eight places,
// 7 and 3 seven, 4 and 8 six, 11 a picture. One tap answers: the key's
// option sends "btnright", another "btn_wrong".
Scene {
    id: root
    theme: "meadow"
    horizon: 0.8
    sunX: 0.93
    sunY: 0.1

    // "start": the chooser; "row" or "picture": a question on show.
    property string screen: "start"
    // The chooser over a practice.
    property bool choosing: false
    property int level: 1
    property int places: 6
    property bool stones: false  // the second layout of a row
    property var terms: []
    property var choices: []
    property string key: ""
    property string picture: ""
    property bool answered: false

    readonly property var letters: ["a", "b", "c", "d"]
    readonly property int rightIndex: letters.indexOf(key)
    readonly property var topics: [["20以内", "🐣", "20以内"], ["100以内", "🐥", "100以内"],
                                   ["1000以内", "🦉", "1000以内"], ["图形找规律", "🔷", "图形找规律"]]

    function v(name) { const value = movie.get(name); return value === undefined ? "" : String(value) }

    function takeFrame(frame) {
        const rows = { 2: [8, false], 6: [8, true], 7: [7, false], 3: [7, true], 4: [6, false], 8: [6, true] }
        if (frame === 11) {
            picture = v("str_pic_Zhaoguilu")
            screen = "picture"
        } else if (rows[frame] !== undefined) {
            places = rows[frame][0]
            stones = rows[frame][1]
            const shown = []
            for (let k = 1; k <= places; ++k)
                shown.push(v("txt" + k))
            terms = shown
            screen = "row"
        } else {
            return
        }
        key = v("strkey")
        choices = [v("txta"), v("txtb"), v("txtc"), v("txtd")]
        answered = false
        choosing = false
    }

    function choose(tile, index) {
        if (answered || key === "")
            return
        answered = true
        if (index === rightIndex) {
            tile.showRight()
            praise.start(["真棒！", "找到啦！", "好厉害！", "你真行！"][Math.floor(Math.random() * 4)])
        } else {
            tile.showWrong()
            const right = answers.itemAt(rightIndex)
            if (right)
                right.showRight()
        }
    }

    Frames {
        actions: ({ 2: () => root.takeFrame(2), 3: () => root.takeFrame(3), 4: () => root.takeFrame(4),
                    6: () => root.takeFrame(6), 7: () => root.takeFrame(7), 8: () => root.takeFrame(8),
                    11: () => root.takeFrame(11) })
    }

    // The movie says what to do as it opens.
    Timer {
        interval: 300
        running: true
        onTriggered: movie.playSound("Data/Sound/biaoti/zgl.mp3")
    }

    Stage {
        HomeButton {}

        // The chooser: the level, then a topic, which starts the practice.
        Item {
            objectName: "chooser"
            visible: root.screen === "start" || root.choosing
            x: 0; y: 0; width: 854; height: 480

            TitleBanner {
                x: 202; y: 10; width: 450; height: 70
                text: "找规律：找一找，空里是什么？"
                emoji: "🔍"
                color: "#2f9e44"
            }
            PictureButton {
                visible: root.choosing
                x: 770; y: 6; width: 70; height: 92
                shape: "round"
                emoji: "✖️"
                label: "关闭"
                color: "#adb5bd"
                onClicked: root.choosing = false
            }
            Row {
                x: 232; y: 104
                spacing: 30
                Repeater {
                    model: [[1, "🌱", "简单"], [2, "🌳", "难一点"]]
                    PictureButton {
                        required property var modelData
                        objectName: "level" + modelData[0]
                        width: 180; height: 110
                        command: "btn_nandu"
                        args: String(modelData[0])
                        emoji: modelData[1]
                        label: modelData[2]
                        color: root.level === modelData[0] ? "#2f9e44" : "#8ce99a"
                        scale: root.level === modelData[0] ? 1.08 : 1
                        onClicked: root.level = modelData[0]
                    }
                }
            }
            Row {
                x: 67; y: 250
                spacing: 20
                Repeater {
                    model: root.topics
                    PictureButton {
                        required property var modelData
                        required property int index
                        objectName: "topic" + index
                        width: 165; height: 190
                        command: "btn_fanwei"
                        args: modelData[0]
                        emoji: modelData[1]
                        label: modelData[2]
                        color: Theme.tile(index)
                    }
                }
            }
        }

        // A question: its counters, its row or picture, four options.
        Item {
            visible: root.screen !== "start" && !root.choosing
            x: 0; y: 0; width: 854; height: 480

            HearAgainButton {}
            PictureButton {
                objectName: "change"
                x: 170; y: 6; width: 70; height: 92
                shape: "round"
                emoji: "🎯"
                label: "换一换"
                color: "#4dabf7"
                onClicked: root.choosing = true
            }
            Row {
                x: 256; y: 26
                spacing: 10
                Counter { objectName: "total"; width: 150; height: 48; emoji: "📝"; label: "题"; value: movie.vars.txt_total === undefined ? "0" : movie.vars.txt_total; color: "#4dabf7" }
                Counter { objectName: "right"; width: 150; height: 48; emoji: "⭐"; label: "对"; value: movie.vars.txt_right === undefined ? "0" : movie.vars.txt_right; color: Theme.right }
                Counter { objectName: "wrong"; width: 150; height: 48; emoji: "🤔"; label: "错"; value: movie.vars.txt_wrong === undefined ? "0" : movie.vars.txt_wrong; color: Theme.wrong }
            }

            // The row: places side by side (or stepping stones, up and
            // down), the gap marked.
            Item {
                objectName: "row"
                visible: root.screen === "row"
                x: 44; y: 120; width: 766; height: 150
                Repeater {
                    model: root.screen === "row" ? root.terms : []
                    Panel {
                        required property string modelData
                        required property int index
                        readonly property bool gap: modelData === "？"
                        readonly property real step: parent.width / root.places
                        objectName: "place" + index
                        x: index * step + 4
                        y: root.stones ? (index % 2 === 0 ? 0 : 44) : 22
                        width: step - 8; height: 96
                        radius: root.stones ? height / 2 : 18
                        fill: gap ? "#fff4e6" : "white"
                        border.color: gap ? "#fd7e14" : Theme.tile(index)
                        border.width: gap ? 5 : 4
                        Text {
                            anchors.fill: parent
                            anchors.margins: 10
                            text: parent.modelData
                            color: parent.gap ? "#fd7e14" : Theme.ink
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 48
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 10
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }

            // A picture pattern: the row and its options A to D drawn in
            // the picture.
            Panel {
                visible: root.screen === "picture"
                x: 44; y: 106; width: 480; height: 360
                radius: 24
                fill: "white"
                border.color: "#69db7c"
                border.width: 5
                Image {
                    objectName: "patternPicture"
                    anchors.fill: parent
                    anchors.margins: 10
                    source: root.picture === "" ? "" : movie.url(root.picture)
                    fillMode: Image.PreserveAspectFit
                    asynchronous: false
                }
            }

            Item {
                readonly property var places: root.screen === "picture"
                    ? [[548, 116, 120, 160], [686, 116, 120, 160], [548, 296, 120, 160], [686, 296, 120, 160]]
                    : [[97, 300, 150, 150], [267, 300, 150, 150], [437, 300, 150, 150], [607, 300, 150, 150]]
                Repeater {
                    id: answers
                    model: root.choices
                    AnswerTile {
                        id: tile
                        required property string modelData
                        required property int index
                        readonly property var place: parent.places[index]
                        objectName: "answer" + index
                        x: place[0]; y: place[1]; width: place[2]; height: place[3]
                        text: modelData
                        color: Theme.tile(index + 1)
                        command: root.answered || root.key === "" ? ""
                               : index === root.rightIndex ? "btnright" : "btn_wrong"
                        onChosen: root.choose(tile, index)
                    }
                }
            }
        }

        StarBurst { id: praise }
    }
}
