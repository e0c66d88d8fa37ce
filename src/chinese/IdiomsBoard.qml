import QtQuick
import Lumikid.Movie

// The idioms window: the lesson on the left, what the idiom means and an
// example on the right, the buttons to step, replay and read along.
LessonBoard {
    id: board
    lessonArea: Qt.rect(33, 78, 520, 390)
    titleEmoji: "🐉"
    accent: "#f59f00"
    theme: "meadow"
    directory: true

    property bool following: false

    PictureButton {
        x: 574; y: 0; width: 64; height: 76
        shape: "round"
        objectName: "follow"
        command: board.following ? "chkNotAuto" : "chkAuto"
        emoji: board.following ? "⏸️" : "🗣️"
        label: board.following ? "停一停" : "跟我读"
        color: "#69db7c"
        onClicked: board.following = !board.following
    }

    Repeater {
        model: [["📖", "意思", "str_jieshi", 78, 170], ["✏️", "例句", "str_liju", 256, 112]]
        Panel {
            required property var modelData
            x: 566; y: modelData[3]; width: 244; height: modelData[4]
            radius: 14
            fill: Theme.paper
            border.color: "#ffc078"
            border.width: 3
            Text {
                id: heading
                x: 12; y: 6
                text: parent.modelData[0] + " " + parent.modelData[1]
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 20
                color: "#e8590c"
            }
            Text {
                x: 14; y: heading.y + heading.height + 4
                width: parent.width - 28
                height: parent.height - y - 8
                text: (movie.vars[parent.modelData[2]] || "").trim()
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.family: Theme.textFont
                font.pixelSize: 19
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: 12
                lineHeight: 1.15
                color: Theme.ink
            }
        }
    }

    LessonSteps { x: 566; y: 376 }
}
