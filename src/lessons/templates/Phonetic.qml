import QtQuick
import Lumikid.Movie

// A group of English sounds: each symbol on a card with two words that
// have the sound, under their pictures. The lesson reads its name and each
// sound, then asks the child to tap and listen: every card says itself.
Scene {
    id: root
    theme: "sea"
    sunX: 0.07
    clouds: 2

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var symbols: lesson.symbols || []

    readonly property string prompt: "Data/Sound/biaoti/点一点，听一听，跟我读！.mp3"

    // What the lesson reads when it opens, one card after another; a tap
    // ends the reading and says that card.
    CardReader { id: reader }
    readonly property Item speaking: reader.speaking
    function tapped(item, voice, text) { reader.tapped(item, voice, text) }

    Component.onCompleted: {
        let steps = [{ voice: lesson.title.voice, text: lesson.title.text }]
        for (let i = 0; i < symbols.length; ++i)
            steps.push({ voice: symbols[i].voice, text: symbols[i].text, item: () => cards.itemAt(i) ? cards.itemAt(i).card : null })
        steps.push({ voice: prompt, text: "点一点，听一听，跟我读！" })
        reader.read(steps)
    }

    // Laid out in 640 x 480: the lesson area of the lesson windows is 4:3.
    Stage {
        designWidth: 640

        TitleBanner {
            x: 150; y: 4; width: 340; height: 60
            text: root.lesson.title ? root.lesson.title.text : ""
            emoji: "🔤"
            color: "#339af0"
        }

        Column {
            id: list
            x: 16; y: 72
            width: 608
            spacing: 8
            readonly property real rowHeight: Math.min(120, (400 - spacing * (root.symbols.length - 1)) / Math.max(1, root.symbols.length))

            Repeater {
                id: cards
                model: root.symbols
                Row {
                    id: line
                    required property var modelData
                    required property int index
                    readonly property Item card: symbolCard
                    spacing: 12
                    height: list.rowHeight

                    // The sound: tap to hear it.
                    Item {
                        id: symbolCard
                        objectName: "symbol" + line.index
                        width: 200; height: line.height
                        function sayIt() { pulse.restart() }
                        Panel {
                            anchors.fill: parent
                            radius: 20
                            fill: root.speaking === symbolCard ? "#fff3bf" : Theme.paper
                            fillTop: "#ffffff"
                            border.color: Theme.tile(line.index * 2)
                            border.width: 5
                        }
                        Text {
                            id: symbolText
                            anchors.centerIn: parent
                            text: "/" + line.modelData.text + "/"
                            color: "#1c7ed6"
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: Math.min(64, line.height * 0.6)
                        }
                        SequentialAnimation {
                            id: pulse
                            NumberAnimation { target: symbolText; property: "scale"; to: 1.2; duration: 160 }
                            NumberAnimation { target: symbolText; property: "scale"; to: 1; duration: 400; easing.type: Easing.OutBack }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.tapped(symbolCard, line.modelData.voice, line.modelData.text)
                        }
                    }

                    // Words that have the sound.
                    Repeater {
                        model: line.modelData.examples || []
                        Item {
                            id: wordCard
                            required property var modelData
                            required property int index
                            objectName: "example" + line.index + "_" + index
                            width: 192; height: line.height
                            function sayIt() { wiggle.restart() }
                            Panel {
                                anchors.fill: parent
                                radius: 18
                                fill: root.speaking === wordCard ? "#ebfbee" : Theme.paper
                                border.color: "#8ce99a"
                                border.width: 4
                            }
                            Text {
                                id: wordPicture
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: wordCard.modelData.emoji
                                font.family: Theme.emojiFont
                                font.pixelSize: Math.min(56, line.height * 0.55)
                            }
                            Text {
                                x: wordPicture.x + wordPicture.width + 8
                                width: parent.width - x - 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: wordCard.modelData.text
                                color: Theme.ink
                                font.family: Theme.textFont
                                font.bold: true
                                font.pixelSize: Math.min(30, line.height * 0.32)
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 12
                            }
                            SequentialAnimation {
                                id: wiggle
                                NumberAnimation { target: wordPicture; property: "rotation"; to: -12; duration: 120 }
                                NumberAnimation { target: wordPicture; property: "rotation"; to: 12; duration: 200 }
                                NumberAnimation { target: wordPicture; property: "rotation"; to: 0; duration: 160 }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.tapped(wordCard, wordCard.modelData.voice, wordCard.modelData.text)
                            }
                        }
                    }
                }
            }
        }
    }
}
