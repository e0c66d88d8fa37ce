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
        HomeButton {
            command: "btnExit"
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

        TileBoard {
            x: 20; y: 104; width: 814; height: 364
            rows: [6, 5]
            tiles: [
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
            firstColour: 3
            pictures: ({ "btnkxxzm": lettersPicture })
        }

        // Letters: A B C in three colours.
        Component {
            id: lettersPicture
            Row {
                id: letters
                readonly property real letterSize: Math.max(1, Math.min(parent.height * 0.8, parent.width * 0.4))
                anchors.centerIn: parent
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
                        font.pixelSize: letters.letterSize
                    }
                }
            }
        }
    }
}
