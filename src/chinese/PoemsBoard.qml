import QtQuick
import Lumikid.Movie

// The classical poems window on a moonlit evening: the poem on the left,
// the big practice button on the right, the buttons to step and replay
// beneath it. The title is the poem's bare name.
LessonBoard {
    id: board
    lessonArea: Qt.rect(83, 72, 518, 389)
    titleEmoji: "🌙"
    accent: "#7048e8"
    theme: "night"
    directory: true

    // Practice: the one big invitation beside the poem, twinkling now and
    // then.
    PictureButton {
        id: practice
        x: 622; y: 96; width: 180; height: 150
        command: "btnexcise"
        emoji: "✍️"
        label: "练一练"
        color: "#f59f00"
    }
    Text {
        id: twinkle
        x: practice.x + practice.width - 30; y: practice.y - 14
        text: "✨"
        font.family: Theme.emojiFont
        font.pixelSize: 30
        SequentialAnimation on scale {
            loops: Animation.Infinite
            running: movie.awake
            NumberAnimation { to: 1.3; duration: 900; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 0.8; duration: 900; easing.type: Easing.InOutQuad }
        }
    }

    // A lantern and a brush between the practice and the buttons below.
    Row {
        x: 636; y: 268
        spacing: 18
        Repeater {
            model: ["🏮", "🖌️", "🏮"]
            Text {
                required property string modelData
                text: modelData
                font.family: Theme.emojiFont
                font.pixelSize: 38
            }
        }
    }

    LessonSteps { x: 614; y: 376; spacing: 6; buttonWidth: 60 }
}
