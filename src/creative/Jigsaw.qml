import QtQuick
import Lumikid.Movie

// The jigsaw's scene: two wooden boards in a meadow, the tray of pieces on
// the left and the frame to fill on the right (the window lays the pieces
// and cells over them), the level and the clock above, the start and the
// peek buttons below.
//
// From the host: "txtgk" the level ("0" before a game), "txt_total" the
// seconds left ("" for a game without the clock); frame 2 praises a
// finished picture, frame 3 clicks a piece home.
// To the host: "btnbegin", "btnkeyin" ("true" shows the whole picture over
// the right board, "false" hides it), "btnexit".
Scene {
    id: game
    theme: "meadow"
    clouds: 2
    sunX: 0.9
    sunY: 0.1

    readonly property string level: movie.vars.txtgk || "0"
    readonly property string seconds: movie.vars.txt_total || ""
    property bool peeking: false

    onLevelChanged: if (level === "0") peeking = false

    Connections {
        target: movie
        function onFrameCalled(target, frame) {
            if (frame === 2) {
                praise.start(["真棒！", "拼好啦！", "好厉害！"][Math.floor(Math.random() * 3)])
                movie.playSound("Data/Sound/bguse/ding.wav")
            } else if (frame === 3) {
                movie.playSound("Data/Sound/bguse/ding.wav")
            }
        }
    }

    Stage {
        matchHost: true

        HomeButton {
            x: 50; y: 10; width: 76; height: 96
        }

        TitleBanner {
            x: 292; y: 16; width: 270; height: 64
            text: "拼图形"
            emoji: "🧩"
            color: "#4dabf7"
        }

        // The level, once a game runs.
        Panel {
            objectName: "level"
            visible: game.level !== "0"
            x: 590; y: 24; width: 110; height: 50; radius: 25
            fill: Theme.paper
            border.color: "#f59f00"; border.width: 4
            Text {
                anchors.centerIn: parent
                text: "第 " + game.level + " 关"
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 24
            }
        }
        // The clock of a timed game.
        Panel {
            objectName: "clock"
            visible: game.seconds !== ""
            x: 706; y: 24; width: 100; height: 50; radius: 25
            readonly property int secondsLeft: parseInt(game.seconds) || 0
            fill: secondsLeft <= 30 ? "#ffe3e3" : Theme.paper
            border.color: secondsLeft <= 30 ? Theme.wrong : "#74c0fc"; border.width: 4
            Row {
                anchors.centerIn: parent
                spacing: 4
                Text { text: "⏰"; font.family: Theme.emojiFont; font.pixelSize: 24 }
                Text {
                    text: Math.floor(parent.parent.secondsLeft / 60) + ":" + ("0" + parent.parent.secondsLeft % 60).slice(-2)
                    color: Theme.ink
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 22
                }
            }
        }

        // The two boards: wooden frames around the window's panels.
        Repeater {
            model: [129, 475]
            Panel {
                required property var modelData
                x: modelData - 12; y: 138; width: 284; height: 270
                radius: 14
                fill: "#c08552"
                border.color: "#8d5524"; border.width: 3
                Panel {
                    x: 10; y: 10; width: parent.width - 20; height: parent.height - 20
                    radius: 6
                    fill: "#fff4d6"
                }
            }
        }
        // From the tray to the frame.
        Text {
            x: 400; y: 244; width: 62
            text: "➡️"
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.emojiFont
            font.pixelSize: 48
        }

        PictureButton {
            x: 189; y: 410; width: 140; height: 68
            command: "btnbegin"
            emoji: "▶️"
            label: "开始"
            color: "#40c057"
        }
        PictureButton {
            x: 535; y: 410; width: 140; height: 68
            command: "btnkeyin"
            args: game.peeking ? "false" : "true"
            emoji: game.peeking ? "🙈" : "👀"
            label: "看一看"
            color: game.peeking ? "#f59f00" : "#9775fa"
            onClicked: if (game.level !== "0") game.peeking = !game.peeking
        }
    }

    StarBurst {
        id: praise
        emoji: "🧩"
    }
}
