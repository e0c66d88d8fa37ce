import QtQuick
import Lumikid.Movie

// The knowledge classroom: a topic plays on the left; on the right the
// little owl professor wonders "why?" with the child, beside the buttons to
// step, hear a topic again and open the directory.
LessonBoard {
    id: board
    lessonArea: Qt.rect(84, 84, 456, 342)
    titleEmoji: "🔭"
    accent: "#20c997"
    theme: "meadow"
    directory: true

    Panel {
        x: 566; y: 84; width: 244; height: 270
        radius: 18
        fill: Theme.paper
        border.color: "#63e6be"
        border.width: 3

        Text {
            id: owl
            objectName: "owl"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            text: "🦉"
            font.family: Theme.emojiFont
            font.pixelSize: 120
            // A nod at each new topic.
            SequentialAnimation on rotation {
                id: nod
                running: false
                NumberAnimation { to: -12; duration: 180; easing.type: Easing.OutQuad }
                NumberAnimation { to: 10; duration: 260; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0; duration: 220; easing.type: Easing.OutBack }
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            spacing: 4
            Repeater {
                model: ["想一想，", "为什么？"]
                Text {
                    required property string modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 30
                    color: "#0ca678"
                }
            }
        }
    }
    Connections {
        target: board
        function onTitleChanged() { nod.restart() }
    }

    LessonSteps { x: 566; y: 376 }
}
