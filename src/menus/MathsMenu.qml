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
        HomeButton {}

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

        TileBoard {
            x: 20; y: 104; width: 814; height: 364
            rows: [5, 5]
            gap: 12
            tiles: [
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
            firstColour: 5
            pictures: ({ "btnsdxx": writtenPicture, "btnsdys": writtenPicture, "btnzzgl": patternPicture })
        }

        // Numbers and sums, written large.
        Component {
            id: writtenPicture
            Text {
                anchors.fill: parent
                text: parent.tileCommand === "btnsdxx" ? "123" : "1+2"
                color: "white"
                style: Text.Outline
                styleColor: Qt.darker(parent.tileColor, 1.5)
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: Math.max(1, height * 0.7)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        // A pattern: circle, square, circle, square.
        Component {
            id: patternPicture
            Row {
                anchors.centerIn: parent
                readonly property real size: Math.min(parent.width / 4.6, parent.height * 0.5)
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
