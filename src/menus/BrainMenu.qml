import QtQuick
import QtQuick.Shapes
import Lumikid.Movie

// The brain-training camp: seven games in rows of four and three under a
// starry night sky, watched by an owl.
Scene {
    id: menu
    theme: "night"
    sunX: 0.9
    sunY: 0.13

    Stage {
        HomeButton {}

        TitleBanner {
            x: 222; y: 12; width: 410; height: 72
            text: "益智训练营"
            emoji: "🧠"
            color: "#15aabf"
        }

        Repeater {
            model: [["🦉", 128, 30, 48], ["🚀", 660, 22, 44], ["✨", 180, 12, 26]]
            Text {
                required property var modelData
                x: modelData[1]; y: modelData[2]
                text: modelData[0]
                font.family: Theme.emojiFont
                font.pixelSize: modelData[3]
            }
        }

        TileBoard {
            x: 40; y: 104; width: 774; height: 364
            rows: [4, 3]
            gap: 12
            tiles: [
                ["btnjyl", "🧠", "记忆力"],
                ["btnptx", "🧩", "拼图形"],
                ["btnzbt", "👀", "找不同"],
                ["btncyc", "🤔", "猜一猜"],
                ["btnjzw", "💡", "急转弯"],
                ["btncmy", "🏮", "猜谜语"],
                ["btnqqb", "",   "七巧板"]
            ]
            colours: ["#5c7cfa", "#20c997", "#fd7e14", "#e64980", "#fab005", "#fa5252", "#7950f2"]
            pictures: ({ "btnqqb": tangramPicture })
        }

        // Tangram: a square cut into its seven pieces.
        Component {
            id: tangramPicture
            Shape {
                id: tangram
                readonly property real s: Math.min(parent.width, parent.height) * 0.9
                x: (parent.width - s) / 2
                y: (parent.height - s) / 2
                width: s; height: s

                // Corners as x, y pairs in parts of the side, closed.
                function outline(corners) {
                    const points = []
                    for (let i = 0; i <= corners.length; i += 2)
                        points.push(Qt.point(corners[i % corners.length] * s, corners[(i + 1) % corners.length] * s))
                    return points
                }

                ShapePath {
                    fillColor: "#ff6b6b"; strokeColor: "white"; strokeWidth: 2
                    PathPolyline { path: tangram.outline([0, 0, 1, 0, 0.5, 0.5]) }
                }
                ShapePath {
                    fillColor: "#4dabf7"; strokeColor: "white"; strokeWidth: 2
                    PathPolyline { path: tangram.outline([0, 0, 0.5, 0.5, 0, 1]) }
                }
                ShapePath {
                    fillColor: "#ffd43b"; strokeColor: "white"; strokeWidth: 2
                    PathPolyline { path: tangram.outline([1, 0, 1, 0.5, 0.75, 0.25]) }
                }
                ShapePath {
                    fillColor: "#69db7c"; strokeColor: "white"; strokeWidth: 2
                    PathPolyline { path: tangram.outline([0.75, 0.25, 1, 0.5, 0.75, 0.75, 0.5, 0.5]) }
                }
                ShapePath {
                    fillColor: "#b197fc"; strokeColor: "white"; strokeWidth: 2
                    PathPolyline { path: tangram.outline([0.5, 0.5, 0.75, 0.75, 0.25, 0.75]) }
                }
                ShapePath {
                    fillColor: "#ffa94d"; strokeColor: "white"; strokeWidth: 2
                    PathPolyline { path: tangram.outline([0, 1, 0.25, 0.75, 0.75, 0.75, 0.5, 1]) }
                }
                ShapePath {
                    fillColor: "#f783ac"; strokeColor: "white"; strokeWidth: 2
                    PathPolyline { path: tangram.outline([1, 0.5, 1, 1, 0.5, 1]) }
                }
            }
        }
    }
}
