import QtQuick
import Lumikid.Movie

// The tongue twisters window at the seaside: the twister plays on the left,
// a chattering mouth beside it says what to do, the buttons to step and
// replay beneath.
LessonBoard {
    id: board
    lessonArea: Qt.rect(84, 84, 456, 342)
    titleEmoji: "👅"
    accent: "#e64980"
    theme: "sea"
    directory: true

    // Say it after me, quicker and quicker.
    Panel {
        id: bubble
        x: 568; y: 96; width: 234; height: 250
        radius: 24
        fill: Theme.paper
        border.color: "#faa2c1"
        border.width: 4

        Text {
            id: mouth
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            text: "👄"
            font.family: Theme.emojiFont
            font.pixelSize: 90
            SequentialAnimation on scale {
                loops: Animation.Infinite
                running: movie.awake
                NumberAnimation { to: 1.12; duration: 220 }
                NumberAnimation { to: 0.94; duration: 220 }
                PauseAnimation { duration: 900 }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            spacing: 10
            Repeater {
                model: ["🐢", "🐇", "🚀"]
                Text {
                    required property string modelData
                    text: modelData
                    font.family: Theme.emojiFont
                    font.pixelSize: 46
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 204
            text: "慢 → 快"
            color: "#c2255c"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 26
        }
    }

    LessonSteps { x: 566; y: 376 }
}
