import QtQuick
import Lumikid.Movie

// The pinyin window: the lesson on the left; on the right the board's own
// navigation, five kinds of sounds and the sounds of the kind chosen (a tap
// writes the lesson's index into "iListIndex" and sends "Listindex"); the
// buttons to step and, at the top left, the matching game.
LessonBoard {
    id: board
    lessonArea: Qt.rect(92, 98, 466, 340)
    titleEmoji: "🔤"
    accent: "#ff922b"
    theme: "meadow"
    // The host sets str_biaoti once, to the first lesson; the topic follows
    // every lesson.
    title: topic !== "" ? "学拼音 · " + topic : (movie.vars.str_biaoti || "")

    readonly property string topic: movie.vars.strtopic || ""
    // The lessons' topics in the window's order, by kind, at most fifteen
    // a kind so that each sound is a tile a finger finds.
    readonly property var kinds: [
        { name: "单韵母", first: 0, sounds: ["a", "o", "e", "i", "u", "ü"] },
        { name: "复韵母", first: 6, sounds: ["ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe", "er"] },
        { name: "鼻韵母", first: 15, sounds: ["an", "en", "in", "un", "ün", "ang", "eng", "ing", "ong"] },
        { name: "声母", first: 24, sounds: ["b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h"] },
        { name: "声母", first: 35, sounds: ["j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"] },
        { name: "整体认读", first: 47, sounds: ["zhi", "chi", "shi", "ri", "zi", "ci", "si"] },
        { name: "整体认读", first: 54, sounds: ["yi", "wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"] },
    ]
    // The kind on show: the current lesson's, until the child picks another.
    property int picked: -1
    readonly property int kindOfTopic: {
        for (let k = 0; k < kinds.length; ++k)
            if (kinds[k].sounds.indexOf(topic) >= 0)
                return k
        return 0
    }
    readonly property int shown: picked >= 0 ? picked : kindOfTopic
    onTopicChanged: picked = -1

    PictureButton {
        objectName: "ddp"
        x: 44; y: 0; width: 64; height: 76
        shape: "round"
        command: "btnddp"
        emoji: "🃏"
        label: "对对碰"
        color: "#f06595"
    }

    Panel {
        x: 572; y: 82; width: 238; height: 306
        radius: 16
        fill: Theme.paper
        border.color: "#ffc078"
        border.width: 3

        // The kinds of sounds, each shown by its first.
        Row {
            x: 6; y: 6
            spacing: 2
            Repeater {
                model: board.kinds
                AnswerTile {
                    required property var modelData
                    required property int index
                    objectName: "kind" + index
                    width: 31; height: 66
                    text: modelData.sounds[0]
                    color: Theme.tile(index)
                    mark: board.shown === index ? "right" : ""
                    onClicked: board.picked = index
                }
            }
        }
        Text {
            x: 10; y: 74
            text: board.kinds[board.shown].name
            color: "#e8590c"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 14
        }
        // The sounds of that kind: a tap opens its lesson. Every kind's tiles
        // are made once; the kind on show is the one visible.
        Repeater {
            model: board.kinds
            Flow {
                id: kindTiles
                required property var modelData
                required property int index
                visible: board.shown === index
                x: 6; y: 92; width: 226
                spacing: 3
                Repeater {
                    model: kindTiles.modelData.sounds
                    AnswerTile {
                        required property string modelData
                        required property int index
                        objectName: "sound_" + modelData
                        width: 42; height: 66
                        text: modelData
                        color: Theme.tile(kindTiles.index)
                        mark: board.topic === modelData ? "right" : ""
                        command: "Listindex"
                        onChosen: movie.setVar("iListIndex", String(kindTiles.modelData.first + index))
                    }
                }
            }
        }
    }

    Row {
        x: 572; y: 394
        spacing: 8
        PictureButton { width: 115; height: 84; command: "btnprior"; emoji: "⬅️"; label: "上一个"; color: Theme.tile(5) }
        PictureButton { width: 115; height: 84; command: "btnnext"; emoji: "➡️"; label: "下一个"; color: Theme.tile(5) }
    }
}
