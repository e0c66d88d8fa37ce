import QtQuick
import Lumikid.Movie

// Guess the picture: a riddle is read aloud and written on a card, with a
// clue picture when the riddle has one (frame 0; frame 4 without). Of four
// pictures the one the key names is right: a tap on it sends "btnright"
// and the stars fly; another sends "btn_wrong" and wobbles. The speaker
// reads the riddle again, the arrow starts the round again.
Scene {
    id: game
    theme: "sunset"
    sunX: 0.93
    sunY: 0.12

    property string topic
    property string key
    property var pictures: ["", "", "", ""]
    property string clue
    property bool solved: false
    readonly property bool withClue: movie.frame !== 4

    // The key names the right picture as 1 to 4 (or A to D).
    function rightIndex() {
        const k = key.trim().toUpperCase()
        const letter = "ABCD".indexOf(k)
        return letter >= 0 ? letter : parseInt(k, 10) - 1
    }

    function picture(name) {
        return name === "" ? "" : movie.url(name)
    }

    function showRiddle() {
        // A line for each part of the riddle.
        topic = movie.get("Topic").replace(/\r\n?/g, "\n").replace(/，(?!\n)/g, "，\n")
        key = movie.get("strkey")
        clue = movie.get("strbig")
        pictures = [movie.get("stra"), movie.get("strb"), movie.get("strc"), movie.get("strd")]
        solved = false
        for (let i = 0; i < choices.count; ++i)
            choices.itemAt(i).clear()
    }

    Frames {
        actions: ({ 0: game.showRiddle, 4: game.showRiddle })
    }

    Stage {
        HomeButton {}
        HearAgainButton {
            x: 770; y: 6; width: 70; height: 92
            command: "btnspeek"
            color: "#4dabf7"
        }
        PictureButton {
            x: 14; y: 380; width: 70; height: 92
            shape: "round"
            command: "btntype"
            args: "1"
            emoji: "🔁"
            label: "重来"
            color: "#b197fc"
        }

        TitleBanner {
            x: 252; y: 8; width: 350; height: 66
            text: game.solved ? "猜对啦！" : "听谜语，猜一猜"
            emoji: game.solved ? "😄" : "🤔"
            color: "#e64980"
        }

        // The clue picture, on frame 0 only.
        Panel {
            id: cluePanel
            visible: game.withClue
            x: 100; y: 92; width: 170; height: 170
            radius: 28
            fillTop: "#fff4e6"
            fill: "#ffe8cc"
            border.color: "white"
            border.width: 6
            Image {
                objectName: "clue"
                anchors.fill: parent
                anchors.margins: 14
                source: game.picture(game.clue)
                fillMode: Image.PreserveAspectFit
            }
        }

        Panel {
            id: card
            x: game.withClue ? 286 : 100
            y: 92
            width: game.withClue ? 468 : 654
            height: 170
            radius: 28
            fill: Theme.paper
            border.color: "#f783ac"
            border.width: 6
            Text {
                objectName: "topic"
                anchors.fill: parent
                anchors.margins: 18
                text: game.topic
                wrapMode: Text.Wrap
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 34
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Row {
            id: row
            x: (854 - width) / 2
            y: 282
            spacing: 34
            Repeater {
                id: choices
                model: 4
                AnswerTile {
                    id: tile
                    required property int index
                    objectName: "choice" + index
                    width: 150; height: 150
                    source: game.picture(game.pictures[index])
                    color: Theme.tile(index * 2 + 1)
                    command: game.solved ? "" : (index === game.rightIndex() ? "btnright" : "btn_wrong")
                    onClicked: {
                        if (game.solved)
                            return
                        if (index === game.rightIndex()) {
                            game.solved = true
                            tile.showRight()
                            praise.start()
                        } else {
                            tile.showWrong()
                        }
                    }
                }
            }
        }

        StarBurst {
            id: praise
            originX: 427
            originY: 200
            reach: 240
            text: "答对啦！"
        }
    }
}
