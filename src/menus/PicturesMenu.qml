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
        HomeButton {
            command: "btnExit"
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

        TileBoard {
            x: 20; y: 104; width: 814; height: 362
            rows: [7, 7]
            tiles: [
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
            // The categories in the theme's colours, the guessing game in pink.
            colours: Array.from({ length: 13 }, (_, index) => Theme.tile(index)).concat(["#f06595"])
        }
    }
}
