import QtQuick
import Lumikid.Movie

// The Chinese-language section: thirteen corners in rows of five, four and
// four, under red lanterns in a sunset sky.
Scene {
    id: menu
    theme: "sunset"
    sunX: 0.1
    sunY: 0.9

    Stage {
        HomeButton {
            command: "btnExit"
        }

        // Lanterns hanging from the top edge on both sides of the banner.
        Repeater {
            model: [[150, 34], [196, 12], [650, 12], [696, 34], [770, 6]]
            Item {
                required property var modelData
                x: modelData[0]; y: 0
                width: 44; height: modelData[1] + 48
                Rectangle {
                    x: 21; width: 2; height: parent.modelData[1] + 8
                    color: "#c92a2a"
                }
                Text {
                    y: parent.modelData[1]
                    text: "🏮"
                    font.family: Theme.emojiFont
                    font.pixelSize: 40
                }
            }
        }

        TitleBanner {
            x: 232; y: 12; width: 390; height: 72
            text: "语文天地"
            emoji: "📖"
            color: "#fa5252"
        }

        TileBoard {
            x: 40; y: 104; width: 774; height: 364
            rows: [5, 4, 4]
            tiles: [
                ["btnxpy",  "",   "学拼音"],
                ["btnxhz",  "",   "学汉字"],
                ["btnxcy",  "📜", "学成语"],
                ["btnxgs",  "🌙", "学古诗"],
                ["btnddn",  "🧠", "动动脑"],
                ["btnszj",  "📚", "三字经"],
                ["btndzg",  "🙇", "弟子规"],
                ["btnrkl",  "👅", "绕口令"],
                ["btnthgs", "🏰", "童话故事"],
                ["btnyygs", "🐢", "寓言故事"],
                ["btnbkzs", "💡", "百科知识"],
                ["btnywyx", "🎲", "语文游戏"],
                ["btnzhlx", "📝", "综合练习"]
            ]
            pictures: ({ "btnxpy": pinyinPicture, "btnxhz": characterPicture })
        }

        // Pinyin: the first three vowels.
        Component {
            id: pinyinPicture
            Text {
                anchors.fill: parent
                text: "ɑ o e"
                color: "white"
                style: Text.Outline
                styleColor: Qt.darker(parent.tileColor, 1.5)
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: Math.max(1, height * 0.62)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        // Characters: one written in its practice square.
        Component {
            id: characterPicture
            Item {
                anchors.fill: parent
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) * 0.9
                    height: width
                    color: "white"
                    border.color: "#e03131"
                    border.width: Math.max(1, width * 0.04)
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width; height: Math.max(1, parent.width * 0.015)
                        color: "#ffa8a8"
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.max(1, parent.width * 0.015); height: parent.height
                        color: "#ffa8a8"
                    }
                    Text {
                        anchors.fill: parent
                        text: "字"
                        color: Theme.ink
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: Math.max(1, height * 0.78)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
