import QtQuick
import Lumikid.Movie

// The songs: the song plays on the left; on the right the three song lists
// (the one playing is lit, by its folder code str_type), a record that
// turns while the songs go on, and the buttons to step, hear again and
// open the directory. At the top, whether the next song follows by itself.
LessonBoard {
    id: board
    lessonArea: Qt.rect(78, 58, 496, 374)
    titleArea: Qt.rect(136, 0, 380, 48)
    titleEmoji: "🎵"
    accent: "#cc5de8"
    theme: "candy"
    directory: true

    // Songs follow each other when the window opens.
    property bool autoOn: true
    readonly property string list: movie.vars.str_type || ""

    PictureButton {
        x: 590; y: 0; width: 64; height: 76
        shape: "round"
        objectName: "auto"
        command: board.autoOn ? "chkNotAuto" : "chkAuto"
        emoji: board.autoOn ? "🔂" : "🔁"
        label: board.autoOn ? "听一首" : "连着听"
        color: "#69db7c"
        onClicked: board.autoOn = !board.autoOn
    }

    // The three song lists; the one playing stands on a light.
    Row {
        x: 590; y: 88
        spacing: 5
        Repeater {
            model: [["chkzhong", "CHsong", "🎵", "中文儿歌", "#f783ac"],
                    ["chkying", "essong", "🔤", "英文儿歌", "#4dabf7"],
                    ["chktong", "TongYao", "🧸", "童谣", "#ffa94d"]]
            Item {
                required property var modelData
                readonly property bool current: board.list === modelData[1]
                width: 70; height: 104
                Panel {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 14
                    visible: parent.current
                    fill: "#fff3bf"
                    border.color: "#fab005"
                    border.width: 3
                }
                PictureButton {
                    y: 4; width: 70; height: 92
                    opacity: parent.current ? 1 : 0.75
                    command: parent.modelData[0]
                    emoji: parent.modelData[2]
                    label: parent.modelData[3]
                    color: parent.modelData[4]
                }
            }
        }
    }

    // A record that turns while the songs go on.
    Item {
        x: 590; y: 204; width: 220; height: 160
        Text {
            id: record
            anchors.centerIn: parent
            text: "💿"
            font.family: Theme.emojiFont
            font.pixelSize: 120
            RotationAnimation on rotation {
                id: turning
                from: 0; to: 360
                duration: 6000
                loops: 3
                running: false
            }
        }
        Text {
            x: 8; y: 10
            text: "🎶"
            font.family: Theme.emojiFont
            font.pixelSize: 40
        }
    }
    // Each new song sets the title: the record turns a while for it.
    Connections {
        target: board
        function onTitleChanged() { turning.restart() }
    }

    LessonSteps { x: 590; y: 376; spacing: 5; buttonWidth: 70 }
}
