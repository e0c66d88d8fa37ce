import QtQuick

// The frame of a lesson window: a painted scene, the home button, the
// title the host sets (str_biaoti), and a picture frame around the place
// where the host lays the lesson movie. What a window adds (its buttons,
// its texts) goes on the stage, in design units.
Scene {
    id: board

    // Where the host puts the lesson movie, in design units.
    property rect lessonArea: Qt.rect(33, 78, 520, 390)
    property string title: movie.vars.str_biaoti || ""
    property string titleEmoji
    property color accent: "#4dabf7"
    // The title banner's place; by default above the lesson.
    property rect titleArea: Qt.rect(lessonArea.x + lessonArea.width / 2 - 190, 4, 380, 64)
    property string exitCommand: "btnexit"
    // The directory button beside the home button ("btnmulu").
    property bool directory: false
    default property alias content: stage.content
    readonly property Item stage: stage

    horizon: 0.78
    clouds: 2
    flowers: false

    Stage {
        id: stage
        matchHost: true

        // The frame the lesson plays in; the lesson movie covers its inside.
        Panel {
            x: board.lessonArea.x - 8
            y: board.lessonArea.y - 8
            width: board.lessonArea.width + 16
            height: board.lessonArea.height + 16
            radius: 14
            fill: Qt.darker(board.accent, 1.15)
            fillTop: board.accent
            border.color: "white"
            border.width: 3
        }
        Panel {
            x: board.lessonArea.x
            y: board.lessonArea.y
            width: board.lessonArea.width
            height: board.lessonArea.height
            radius: 6
            fill: Theme.paper
            Text {
                anchors.centerIn: parent
                text: "🎬"
                font.family: Theme.emojiFont
                font.pixelSize: Math.min(parent.width, parent.height) * 0.25
                opacity: 0.35
            }
        }

        TitleBanner {
            visible: board.title !== ""
            x: board.titleArea.x
            y: board.titleArea.y
            width: board.titleArea.width
            height: board.titleArea.height
            text: board.title
            emoji: board.titleEmoji
            color: board.accent
        }

        PictureButton {
            visible: board.directory
            x: 658; y: 0; width: 64; height: 76
            shape: "round"
            command: "btnmulu"
            emoji: "📚"
            label: "目录"
            color: "#9775fa"
        }
        HomeButton {
            x: 742; y: 0; width: 64; height: 76
            command: board.exitCommand
        }
    }
}
