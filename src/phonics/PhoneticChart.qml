import QtQuick
import Lumikid.Movie

// The phonetic-symbol window, reading: every sound of English on one board,
// the vowels above and the consonants below, in the order of the lessons.
// A tap says the sound (Data/Sound/yinbiao/<symbol>.mp3); "btnxyb" goes
// back to the lessons.
Scene {
    id: chart
    theme: "sea"
    sunX: 0.07
    clouds: 2
    horizon: 0.86
    flowers: false

    readonly property var sections: [
        { name: "元音", color: 1, rows: [["iː", "ɪ", "e", "æ", "ɜː", "ə", "ʌ", "ɑː", "ɒ", "ɔː"],
                                          ["uː", "ʊ", "eɪ", "aɪ", "ɔɪ", "aʊ", "əʊ", "ɪə", "eə", "ʊə"]] },
        { name: "辅音", color: 6, rows: [["p", "b", "t", "d", "k", "g", "f", "v", "θ", "ð"],
                                          ["s", "z", "ʃ", "ʒ", "h", "r", "tʃ", "dʒ", "tr", "dr"],
                                          ["ts", "dz", "m", "n", "ŋ", "l", "w", "j"]] },
    ]
    property string saying: ""

    function say(symbol) {
        saying = symbol
        movie.playSound("Data/Sound/yinbiao/" + symbol + ".mp3")
    }

    Component.onCompleted: movie.playSound("Data/Sound/biaoti/点一点音标，听一听它怎么读！.mp3")

    Stage {
        matchHost: true

        TitleBanner {
            x: 237; y: 2; width: 380; height: 62
            text: "读音标"
            emoji: "🔊"
            color: "#339af0"
        }
        PictureButton {
            objectName: "learn"
            x: 658; y: 0; width: 64; height: 76
            shape: "round"
            command: "btnxyb"
            emoji: "📖"
            label: "学音标"
            color: "#fcc419"
        }
        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }

        Column {
            x: 48; y: 70
            spacing: 6
            Repeater {
                model: chart.sections
                Panel {
                    id: section
                    required property var modelData
                    required property int index
                    width: 758
                    height: 12 + modelData.rows.length * 66 - 2
                    radius: 16
                    fill: Theme.paper
                    border.color: index === 0 ? "#ffc078" : "#74c0fc"
                    border.width: 3
                    // The section's name down its side.
                    Text {
                        x: 6; width: 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: section.modelData.name.split("").join("\n")
                        horizontalAlignment: Text.AlignHCenter
                        color: section.index === 0 ? "#e8590c" : "#1971c2"
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 20
                    }
                    Column {
                        x: 44; y: 6
                        spacing: 2
                        Repeater {
                            model: section.modelData.rows
                            Row {
                                id: row
                                required property var modelData
                                spacing: 4
                                Repeater {
                                    model: row.modelData
                                    AnswerTile {
                                        required property string modelData
                                        objectName: "symbol_" + modelData
                                        width: 67; height: 64
                                        text: "/" + modelData + "/"
                                        color: Theme.tile(section.modelData.color)
                                        mark: chart.saying === modelData ? "right" : ""
                                        onClicked: chart.say(modelData)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
