import QtQuick
import Lumikid.Movie

// The poem practice: a question about a poem and four answers on big
// tiles. Each time the host calls frame 0 (after setting Topic, strkey,
// stra to strd, txt_cur and txt_total) the question and then each answer
// are read aloud, the answer being read lit on its tile. A tile compares
// its letter (a to d) with strkey: the right one sends "btnright", a wrong
// one "btn_wrong" and goes grey. The host praises or encourages and brings
// the next question.
Scene {
    id: root
    theme: "meadow"
    clouds: 3

    readonly property var letters: ["a", "b", "c", "d"]
    readonly property string topic: movie.vars.Topic || ""
    readonly property string key: (movie.vars.strkey || "").trim().toLowerCase()
    property bool answered: false
    // Which tile is read aloud now; -1 none.
    property int reading: -1

    function voiceOf(text) {
        return "Data/Sound/gushi/" + text + ".mp3"
    }
    function answerText(index) {
        return movie.vars["str" + letters[index]] || ""
    }

    // A new question: marks cleared, then it is read with its answers.
    function ask() {
        answered = false
        for (let i = 0; i < tiles.count; ++i) {
            tiles.itemAt(i).clear()
            tiles.itemAt(i).enabled = true
        }
        readFrom(-1)
    }

    // Reads the question (-1) or an answer, and the answers after it.
    function readFrom(index) {
        if (topic === "" || index > 3) {
            reading = -1
            return
        }
        reading = index
        const text = index < 0 ? topic : answerText(index)
        narrator.say(voiceOf(text), text)
    }

    function chosen(index) {
        narrator.stop()
        reading = -1
        const tile = tiles.itemAt(index)
        if (letters[index] === key) {
            answered = true
            tile.showRight()
            praise.start("真棒！")
        } else {
            tile.showWrong()
            tile.enabled = false
        }
    }

    Narrator {
        id: narrator
        onFinished: root.readFrom(root.reading + 1)
    }

    Frames {
        followPlayHead: false
        actions: ({ 0: root.ask })
    }

    Stage {
        // How far along: this question, and how many there are.
        Counter {
            objectName: "txt_cur"
            x: 48; y: 12; width: 88; height: 44
            emoji: "📝"
            value: movie.vars.txt_cur || "0"
            color: "#f59f00"
        }
        Counter {
            objectName: "txt_total"
            x: 142; y: 12; width: 88; height: 44
            emoji: "📚"
            value: movie.vars.txt_total || "0"
            color: "#7048e8"
        }

        TitleBanner {
            x: 244; y: 4; width: 366; height: 66
            text: "古诗练习"
            emoji: "📜"
            color: "#7048e8"
        }

        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }

        // The question, asked by the teacher.
        Panel {
            x: 60; y: 82; width: 646; height: 104
            radius: 22
            fill: Theme.paper
            border.color: root.reading === -1 && root.topic !== "" && narrator.speaking ? "#f76707" : "#b197fc"
            border.width: 4
            Text {
                x: 12; y: 16
                text: "👩‍🏫"
                font.family: Theme.emojiFont
                font.pixelSize: 64
            }
            Text {
                objectName: "Topic"
                x: 96; y: 8; width: parent.width - 112; height: parent.height - 16
                text: root.topic
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 30
                minimumPixelSize: 14
                fontSizeMode: Text.Fit
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
        }
        PictureButton {
            objectName: "again"
            x: 718; y: 96; width: 76; height: 76
            shape: "round"
            emoji: "🔊"
            color: "#ffd43b"
            onClicked: root.readFrom(-1)
        }

        // The four answers, two by two.
        Item {
            x: 150; y: 198; width: 554; height: 208
            Repeater {
                id: tiles
                model: 4
                Item {
                    id: spot
                    required property int index
                    x: (index % 2) * 286
                    y: Math.floor(index / 2) * 112
                    width: 268; height: 96
                    readonly property bool lit: root.reading === index

                    function clear() { tile.clear() }
                    function showRight() { tile.showRight() }
                    function showWrong() { tile.showWrong() }

                    // The answer being read glows, with a speaker on it.
                    Panel {
                        anchors.fill: parent
                        anchors.margins: -12
                        radius: 30
                        fill: "#ffd43b"
                        visible: spot.lit
                    }
                    AnswerTile {
                        id: tile
                        objectName: "answer" + spot.index
                        anchors.fill: parent
                        enabled: spot.enabled
                        scale: spot.lit ? 1.05 : 1
                        Behavior on scale { NumberAnimation { duration: 150 } }
                        text: root.answerText(spot.index)
                        color: Theme.tile(spot.index * 2 + 1)
                        // What a tap sends: nothing once answered.
                        command: !spot.enabled || root.answered || root.topic === "" ? ""
                               : root.letters[spot.index] === root.key ? "btnright" : "btn_wrong"
                        onClicked: {
                            if (command !== "")
                                root.chosen(spot.index)
                        }
                    }
                    Text {
                        x: parent.width - 30; y: -18
                        visible: spot.lit
                        text: "🔊"
                        font.family: Theme.emojiFont
                        font.pixelSize: 32
                    }
                }
            }
        }

        PictureButton {
            x: 48; y: 250; width: 84; height: 106
            shape: "round"
            command: "btnprev"
            emoji: "⬅️"
            label: "上一题"
            color: "#74c0fc"
        }
        PictureButton {
            x: 722; y: 250; width: 84; height: 106
            shape: "round"
            command: "btnnext"
            emoji: "➡️"
            label: "下一题"
            color: "#69db7c"
        }

        StarBurst { id: praise }
    }
}
