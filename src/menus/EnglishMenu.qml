import QtQuick
import Lumikid.Movie

// The English section: eleven corners in rows of six and five by the sea,
// with a boat and a whale on the waves.
Scene {
    id: menu
    theme: "sea"
    sunX: 0.08
    sunY: 0.5
    horizon: 0.74

    Stage {
        PictureButton {
            x: 14; y: 6; width: 70; height: 92
            shape: "round"
            command: "btnExit"
            emoji: "🏠"
            label: "返回"
            color: "#ff8787"
        }

        TitleBanner {
            x: 232; y: 12; width: 390; height: 72
            text: "英语广角"
            emoji: "🌍"
            color: "#339af0"
        }

        Repeater {
            model: [["⛵", 660, 26, 46], ["🐳", 750, 34, 50], ["🐬", 140, 40, 40]]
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
            readonly property var rows: [6, 5]
            readonly property real gap: 10
            readonly property real tileWidth: (width - 5 * gap) / 6
            readonly property real tileHeight: (height - gap) / 2
            x: 20; y: 104; width: 814; height: 364

            function place(index) {
                return index < rows[0] ? { row: 0, column: index } : { row: 1, column: index - rows[0] }
            }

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
                    ["btndhrz",  "🎯", "对号入座"],
                    ["btngwdyb", "🗣️", "读音标"],
                    ["btnkxxzm", "",   "学字母"],
                    ["btnkljdc", "🍎", "记单词"],
                    ["btnyweg",  "🎵", "英文儿歌"],
                    ["btnbqdc",  "✍️", "补全单词"],
                    ["btnqssky", "💬", "说口语"],
                    ["btnqwyx",  "🎮", "趣味游戏"],
                    ["btnddp",   "🃏", "对对碰"],
                    ["btngsxs",  "📚", "英语故事"],
                    ["btnzhlx",  "📝", "综合练习"]
                ]
                PictureButton {
                    id: tile
                    required property var modelData
                    required property int index
                    readonly property var spot: board.place(index)
                    readonly property int inRow: board.rows[spot.row]
                    x: (board.width - inRow * board.tileWidth - (inRow - 1) * board.gap) / 2
                       + spot.column * (board.tileWidth + board.gap)
                    y: spot.row * (board.tileHeight + board.gap)
                    width: board.tileWidth
                    height: board.tileHeight
                    command: modelData[0]
                    emoji: modelData[1]
                    label: modelData[2]
                    color: Theme.tile(index + 3)

                    // Letters: A B C in three colours.
                    Row {
                        anchors.centerIn: parent
                        visible: tile.command === "btnkxxzm"
                        Repeater {
                            model: [["A", "#e03131"], ["B", "#f59f00"], ["C", "#1971c2"]]
                            Text {
                                required property var modelData
                                text: modelData[0]
                                color: modelData[1]
                                style: Text.Outline
                                styleColor: "white"
                                font.family: Theme.textFont
                                font.bold: true
                                font.pixelSize: Math.max(1, Math.min(tile.pictureArea.height * 0.8, tile.pictureArea.width * 0.4))
                            }
                        }
                    }
                }
            }
        }
    }
}
