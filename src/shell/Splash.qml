import QtQuick
import QtQuick.Shapes
import Lumikid.Movie

// The splash: the name in bouncing letters, balloons and a hopping chick.
Scene {
    id: splash
    theme: "candy"
    clouds: 4

    // 0 to 1 and round again: one bounce of the wave.
    property real beat: 0
    NumberAnimation on beat {
        from: 0; to: 1; duration: 2200; loops: Animation.Infinite
        running: movie.awake
    }

    Stage {
        // A rainbow behind the name.
        Repeater {
            model: ["#ff8787", "#ffa94d", "#ffe066", "#8ce99a", "#74c0fc", "#b197fc"]
            Shape {
                required property string modelData
                required property int index
                anchors.fill: parent
                opacity: 0.7
                ShapePath {
                    strokeColor: modelData
                    strokeWidth: 17
                    fillColor: "transparent"
                    PathAngleArc {
                        centerX: 427; centerY: 340
                        radiusX: 310 - index * 16; radiusY: radiusX
                        startAngle: 180; sweepAngle: 180
                    }
                }
            }
        }

        // Clouds where the rainbow ends.
        Cloud { x: 76; y: 300; width: 170 }
        Cloud { x: 608; y: 300; width: 170 }

        // Balloons drifting up on both sides.
        Repeater {
            model: [[60, "🎈", 0.0], [150, "🪁", 0.45], [700, "🦋", 0.2], [790, "🎈", 0.7]]
            Text {
                required property var modelData
                readonly property real rise: (splash.beat / 4 + modelData[2]) % 1
                x: modelData[0] + Math.sin(rise * 2 * Math.PI) * 8
                y: 420 - rise * 120
                text: modelData[1]
                font.family: Theme.emojiFont
                font.pixelSize: 54
                opacity: 0.9
            }
        }

        Row {
            id: word
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            spacing: 2
            Repeater {
                model: ["L", "u", "m", "i", "k", "i", "d"]
                Item {
                    id: letter
                    required property string modelData
                    required property int index
                    readonly property real phase: (splash.beat + 1 - index / 7) % 1
                    width: face.implicitWidth
                    height: face.implicitHeight
                    transform: Translate { y: -Math.abs(Math.sin(letter.phase * Math.PI)) * 26 }
                    Text {  // shadow
                        x: 4; y: 6
                        text: letter.modelData
                        color: "#5f3dc4"
                        opacity: 0.25
                        font: face.font
                    }
                    Text {
                        id: face
                        text: letter.modelData
                        color: Theme.tile([0, 1, 2, 3, 5, 6, 7][letter.index])
                        style: Text.Outline
                        styleColor: "white"
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 124
                    }
                }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 290
            text: "一起快乐学习吧！"
            color: "#7048e8"
            style: Text.Outline
            styleColor: "white"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 34
        }

        // A chick hopping across the hill.
        Text {
            readonly property real hop: Math.abs(Math.sin(splash.beat * 6 * Math.PI))
            x: 250 + splash.beat * 320
            y: 392 - hop * 26
            text: "🐥"
            font.family: Theme.emojiFont
            font.pixelSize: 48
        }
    }
}
