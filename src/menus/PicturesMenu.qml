import QtQuick
import Lumikid.Movie

// Picture recognition: thirteen picture books and the guessing game, two
// rows of seven, on a sunny meadow where animals peek over the hill.
Scene {
    id: menu
    theme: "meadow"
    sunX: 0.93
    sunY: 0.12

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
            x: 222; y: 12; width: 410; height: 72
            text: "看图认物"
            emoji: "🦁"
            color: "#40c057"
        }

        // Friends peeking over the hill beside the banner.
        Repeater {
            model: [["🐰", 120, 36], ["🦋", 660, 22], ["🐞", 702, 58]]
            Text {
                required property var modelData
                x: modelData[1]; y: modelData[2]
                text: modelData[0]
                font.family: Theme.emojiFont
                font.pixelSize: 40
            }
        }

        Item {
            id: board
            readonly property int columns: 7
            readonly property real gap: 10
            readonly property real tileWidth: (width - (columns - 1) * gap) / columns
            readonly property real tileHeight: (height - gap) / 2
            x: 20; y: 104; width: 814; height: 362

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
                    ["btnYSXZ",  "🎨", "颜色形状"],
                    ["btnRW",    "👮", "人物"],
                    ["btnYW",    "👕", "衣物"],
                    ["btnSHYP",  "🪥", "生活用品"],
                    ["btnWHYP",  "🖍️", "文化用品"],
                    ["btnJTGJ",  "🚗", "交通工具"],
                    ["btnMLZR",  "🌻", "美丽自然"],
                    ["btnCJSC",  "🥕", "蔬菜"],
                    ["btnMWSW",  "🍔", "美食"],
                    ["btnJYDQ",  "📺", "家用电器"],
                    ["btnDW",    "🐼", "动物"],
                    ["btnMusic", "🥁", "乐器"],
                    ["btnQT",    "🎁", "其它"],
                    ["btncyc",   "🙈", "猜一猜"]
                ]
                PictureButton {
                    required property var modelData
                    required property int index
                    x: (index % board.columns) * (board.tileWidth + board.gap)
                    y: Math.floor(index / board.columns) * (board.tileHeight + board.gap)
                    width: board.tileWidth
                    height: board.tileHeight
                    command: modelData[0]
                    emoji: modelData[1]
                    label: modelData[2]
                    color: modelData[0] === "btncyc" ? "#f06595" : Theme.tile(index)
                }
            }
        }
    }
}
