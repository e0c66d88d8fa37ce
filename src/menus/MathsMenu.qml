import QtQuick
import Lumikid.Movie

// The mathematics section: ten corners in two rows of five under number
// balloons in a candy sky.
Scene {
    id: menu
    theme: "candy"
    sunX: 0.92
    sunY: 0.5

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
            x: 232; y: 12; width: 390; height: 72
            text: "数学乐园"
            emoji: "🔢"
            color: "#7950f2"
        }

        // Number balloons on strings.
        Repeater {
            model: [["1", "#ff8787", 128, 18], ["2", "#ffd43b", 170, 36], ["3", "#69db7c", 650, 30],
                    ["4", "#4dabf7", 694, 12], ["5", "#f783ac", 744, 34]]
            Item {
                required property var modelData
                x: modelData[2]; y: modelData[3]
                width: 40; height: 78
                Rectangle {
                    x: 19.5; y: 44; width: 1.5; height: 30
                    color: "#868e96"
                }
                Rectangle {
                    width: 40; height: 46; radius: 23
                    color: parent.modelData[1]
                    border.color: "white"; border.width: 2
                    Text {
                        anchors.centerIn: parent
                        text: parent.parent.modelData[0]
                        color: "white"
                        style: Text.Outline
                        styleColor: Qt.darker(parent.color, 1.5)
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 26
                    }
                }
            }
        }

        Item {
            id: board
            readonly property int columns: 5
            readonly property real gap: 12
            readonly property real tileWidth: (width - (columns - 1) * gap) / columns
            readonly property real tileHeight: (height - gap) / 2
            x: 20; y: 104; width: 814; height: 364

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
                    ["btnsdxx",  "",   "数的学习"],
                    ["btnsdys",  "",   "数的运算"],
                    ["btnzzgl",  "",   "找规律"],
                    ["btngcyxx", "🔍", "观察与想象"],
                    ["btnsxjt",  "👩‍🏫", "数学讲堂"],
                    ["btntxtd",  "📐", "图形天地"],
                    ["btnldgz",  "⚖️", "量的感知"],
                    ["btnkjyfw", "🧭", "空间与方位"],
                    ["btnsxyx",  "🎲", "数学游戏"],
                    ["btnzhlx",  "📝", "综合练习"]
                ]
                PictureButton {
                    id: tile
                    required property var modelData
                    required property int index
                    x: (index % board.columns) * (board.tileWidth + board.gap)
                    y: Math.floor(index / board.columns) * (board.tileHeight + board.gap)
                    width: board.tileWidth
                    height: board.tileHeight
                    command: modelData[0]
                    emoji: modelData[1]
                    label: modelData[2]
                    color: Theme.tile(index + 5)

                    // Numbers and sums, written large.
                    Text {
                        anchors.fill: parent
                        visible: tile.command === "btnsdxx" || tile.command === "btnsdys"
                        text: tile.command === "btnsdxx" ? "123" : "1+2"
                        color: "white"
                        style: Text.Outline
                        styleColor: Qt.darker(tile.color, 1.5)
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: Math.max(1, height * 0.7)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    // A pattern: circle, square, circle, square.
                    Row {
                        anchors.centerIn: parent
                        visible: tile.command === "btnzzgl"
                        readonly property real size: Math.min(tile.pictureArea.width / 4.6, tile.pictureArea.height * 0.5)
                        spacing: size * 0.2
                        Repeater {
                            model: 4
                            Rectangle {
                                required property int index
                                width: parent.size; height: width
                                radius: index % 2 ? 0 : width / 2
                                color: index % 2 ? "#ffd43b" : "#e64980"
                                border.color: "white"
                                border.width: Math.max(1, width * 0.1)
                            }
                        }
                    }
                }
            }
        }
    }
}
