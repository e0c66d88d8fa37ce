import QtQuick
import Lumikid.Movie

// The phonetic-symbol window, learning: the lesson on the left; on the right
// the board's own navigation, the six groups of vowels and the seven of
// consonants (a tap writes the lesson's index into "iListIndex" and sends
// "Listindex"); the buttons to step, the chart of every sound ("btndyb")
// and, at the top left, the matching game.
LessonBoard {
    id: board
    lessonArea: Qt.rect(81, 98, 466, 340)
    titleEmoji: "🔤"
    accent: "#339af0"
    theme: "sea"
    // The host sets str_biaoti once, to the first lesson; the topic follows
    // every lesson.
    title: topic !== "" ? "学音标 · " + topic : (movie.vars.str_biaoti || "")

    readonly property string topic: movie.vars.strtopic || ""
    // The groups in the window's order, with their sounds.
    readonly property var groups: [
        { name: "元音", first: 0, sounds: ["iː ɪ e æ", "ɜː ə ʌ", "ɑː ɒ ɔː", "uː ʊ", "eɪ aɪ ɔɪ aʊ", "əʊ ɪə eə ʊə"] },
        { name: "辅音", first: 6, sounds: ["p b t d", "k g f v", "θ ð s z", "ʃ ʒ h r", "tʃ dʒ tr dr", "ts dz m n",
                                         "ŋ l w j"] },
    ]
    readonly property var digits: ["１", "２", "３", "４", "５", "６", "７"]

    PictureButton {
        objectName: "ddp"
        x: 44; y: 0; width: 64; height: 76
        shape: "round"
        command: "btnddp"
        emoji: "🃏"
        label: "对对碰"
        color: "#f06595"
    }
    PictureButton {
        objectName: "chart"
        x: 574; y: 0; width: 64; height: 76
        shape: "round"
        command: "btndyb"
        emoji: "🔊"
        label: "读音标"
        color: "#20c997"
    }

    Panel {
        x: 566; y: 82; width: 244; height: 306
        radius: 16
        fill: Theme.paper
        border.color: "#74c0fc"
        border.width: 3

        Column {
            x: 6; y: 4
            spacing: 2
            Repeater {
                model: board.groups
                Column {
                    id: section
                    required property var modelData
                    required property int index
                    spacing: 3
                    Text {
                        text: section.modelData.name
                        color: section.index === 0 ? "#e8590c" : "#1971c2"
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 14
                    }
                    Flow {
                        width: 232
                        spacing: 4
                        Repeater {
                            model: section.modelData.sounds
                            AnswerTile {
                                id: groupTile
                                required property string modelData
                                required property int index
                                readonly property string name: section.modelData.name + "第" + board.digits[index] + "组"
                                objectName: "group" + (section.modelData.first + index)
                                width: 55; height: 66
                                text: modelData.split(" ")[0]
                                color: Theme.tile(section.index === 0 ? 1 : 6)
                                mark: board.topic === name ? "right" : ""
                                command: "Listindex"
                                onChosen: movie.setVar("iListIndex", String(section.modelData.first + index))
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        x: 566; y: 394
        spacing: 8
        PictureButton { width: 118; height: 84; command: "btnprior"; emoji: "⬅️"; label: "上一个"; color: Theme.tile(5) }
        PictureButton { width: 118; height: 84; command: "btnnext"; emoji: "➡️"; label: "下一个"; color: Theme.tile(5) }
    }
}
