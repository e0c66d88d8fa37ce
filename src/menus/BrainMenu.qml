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
        PictureButton {
            x: 14; y: 6; width: 70; height: 92
            shape: "round"
            command: "btnexit"
            emoji: "🏠"
            label: "返回"
            color: "#ff8787"
        }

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

        Item {
            id: board
            readonly property var rows: [4, 3]
            readonly property real gap: 12
            readonly property real tileWidth: (width - 3 * gap) / 4
            readonly property real tileHeight: (height - gap) / 2
            x: 40; y: 104; width: 774; height: 364

            Timer {
                property int next: 0
                interval: 1600
                repeat: true
                running: movie.awake
                onTriggered: {
                    tiles.itemAt(next).nudge()
                    next = (next + 1) % tiles.count
                }
            }
            Repeater {
                id: tiles
                model: [
                    ["btnjyl", "🧠", "记忆力"],
                    ["btnptx", "🧩", "拼图形"],
                    ["btnzbt", "👀", "找不同"],
                    ["btncyc", "🤔", "猜一猜"],
                    ["btnjzw", "💡", "急转弯"],
                    ["btncmy", "🏮", "猜谜语"],
                    ["btnqqb", "",   "七巧板"]
                ]
                PictureButton {
                    id: tile
                    required property var modelData
                    required property int index
                    readonly property int row: index < board.rows[0] ? 0 : 1
                    readonly property int inRow: board.rows[row]
                    x: (board.width - inRow * board.tileWidth - (inRow - 1) * board.gap) / 2
                       + (index - row * board.rows[0]) * (board.tileWidth + board.gap)
                    y: row * (board.tileHeight + board.gap)
                    width: board.tileWidth
                    height: board.tileHeight
                    command: modelData[0]
                    emoji: modelData[1]
                    label: modelData[2]
                    color: ["#5c7cfa", "#20c997", "#fd7e14", "#e64980", "#fab005", "#fa5252", "#7950f2"][index]

                    // Tangram: a square cut into its seven pieces.
                    Shape {
                        id: tangram
                        visible: tile.command === "btnqqb"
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
    }
}
