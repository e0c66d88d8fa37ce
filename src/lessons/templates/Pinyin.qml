import QtQuick
import Lumikid.Movie

// A sound of pinyin: the sound big on a card, a word that starts with it
// under its picture, the four tones with the way the voice goes drawn over
// each, and rows of syllables. The lesson reads its name, the sound and
// its tones, then asks the child to tap and listen: every card says itself.
Scene {
    id: root
    theme: "meadow"
    sunX: 0.93
    clouds: 2
    flowers: false

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var tones: lesson.tones || []
    readonly property var rows: lesson.rows || []

    readonly property string prompt: "Data/Sound/biaoti/点一点，听一听，跟我读！.mp3"

    // The tone of a syllable from its marked vowel: 1 to 4, 0 for none.
    function toneOf(text) {
        const marks = ["āēīōūǖ", "áéíóúǘ", "ǎěǐǒǔǚ", "àèìòùǜ"]
        for (let t = 0; t < marks.length; ++t)
            for (const c of text)
                if (marks[t].indexOf(c) >= 0)
                    return t + 1
        return 0
    }

    // What the lesson reads when it opens, one card after another; a tap
    // ends the reading and says that card.
    CardReader { id: reader }
    readonly property Item speaking: reader.speaking
    function tapped(item, voice, text) { reader.tapped(item, voice, text) }

    Component.onCompleted: {
        let steps = [{ voice: lesson.title.voice, text: lesson.title.text },
                     { voice: lesson.reads.voice, text: lesson.reads.text, item: soundCard }]
        for (let i = 0; i < tones.length; ++i)
            steps.push({ voice: tones[i].voice, text: tones[i].text, item: () => toneTiles.itemAt(i) })
        steps.push({ voice: prompt, text: "点一点，听一听，跟我读！" })
        reader.read(steps)
    }

    // Laid out in 640 x 480: the lesson area of the lesson windows is 4:3.
    Stage {
        designWidth: 640

        // The sound, big: tap to hear it.
        Item {
            id: soundCard
            objectName: "sound"
            x: 16; y: 14; width: 250; height: 236
            function sayIt() { bounce.restart() }

            Panel {
                anchors.fill: parent
                radius: 30
                fill: "#fff4e6"
                fillTop: "#ffffff"
                border.color: "#ff922b"
                border.width: 6
            }
            Text {
                id: big
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -10
                width: parent.width - 30
                text: root.lesson.sound || ""
                color: "#e8590c"
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 150
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 60
                horizontalAlignment: Text.AlignHCenter
            }
            // A little mouth that opens while the sound is said.
            Text {
                id: mouth
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 56
                text: "👄"
                font.family: Theme.emojiFont
                font.pixelSize: 34
            }
            SequentialAnimation {
                id: bounce
                ParallelAnimation {
                    NumberAnimation { target: big; property: "scale"; to: 1.15; duration: 160; easing.type: Easing.OutQuad }
                    NumberAnimation { target: mouth; property: "scale"; to: 1.6; duration: 160 }
                }
                ParallelAnimation {
                    NumberAnimation { target: big; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack }
                    NumberAnimation { target: mouth; property: "scale"; to: 1; duration: 420 }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.tapped(soundCard, root.lesson.reads.voice, root.lesson.reads.text)
            }
        }

        // A word that starts with the sound, under its picture.
        Item {
            id: wordCard
            objectName: "word"
            x: 16; y: 262; width: 250; height: 206
            function sayIt() { nod.restart() }

            Panel {
                anchors.fill: parent
                radius: 26
                fill: Theme.paper
                fillTop: "#ffffff"
                border.color: "#51cf66"
                border.width: 5
            }
            Text {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                text: root.lesson.emoji || ""
                font.family: Theme.emojiFont
                font.pixelSize: 96
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 124
                text: root.lesson.word ? root.lesson.word.pinyin : ""
                color: "#2b8a3e"
                font.family: Theme.textFont
                font.pixelSize: 24
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 152
                text: root.lesson.word ? root.lesson.word.text : ""
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 32
            }
            SequentialAnimation {
                id: nod
                NumberAnimation { target: picture; property: "rotation"; to: -12; duration: 120 }
                NumberAnimation { target: picture; property: "rotation"; to: 12; duration: 200 }
                NumberAnimation { target: picture; property: "rotation"; to: 0; duration: 160 }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.tapped(wordCard, root.lesson.word.voice, root.lesson.word.text)
            }
        }

        // The four tones, each with the way the voice goes.
        Panel {
            x: 282; y: 14; width: 344; height: 190
            visible: root.tones.length > 0
            radius: 24
            fill: "#e7f5ff"
            border.color: "#74c0fc"
            border.width: 4
            Row {
                anchors.centerIn: parent
                spacing: 8
                Repeater {
                    id: toneTiles
                    model: root.tones
                    Item {
                        id: toneTile
                        required property var modelData
                        required property int index
                        objectName: "tone" + index
                        width: 76; height: 164
                        function sayIt() { arrow.progress = 0; draw.restart() }

                        Canvas {
                            id: arrow
                            property real progress: 1
                            readonly property int tone: root.toneOf(toneTile.modelData.text)
                            x: 6; y: 2; width: 64; height: 48
                            onProgressChanged: requestPaint()
                            onPaint: {
                                const ctx = getContext("2d")
                                ctx.reset()
                                // Heights of the voice from high (0) to low (1).
                                const shapes = [[0.15, 0.15], [0.2, 0.2], [0.6, 0.1], [0.45, 0.9, 0.25], [0.1, 0.9]]
                                const shape = shapes[tone] || shapes[0]
                                const at = (f) => {
                                    const s = f * (shape.length - 1)
                                    const i = Math.min(Math.floor(s), shape.length - 2)
                                    const h = shape[i] + (shape[i + 1] - shape[i]) * (s - i)
                                    return [6 + f * (width - 18), 4 + h * (height - 8)]
                                }
                                const steps = Math.max(1, Math.round(24 * progress))
                                ctx.lineWidth = 6
                                ctx.lineCap = "round"
                                ctx.lineJoin = "round"
                                ctx.strokeStyle = "" + Theme.tile(toneTile.index)
                                ctx.beginPath()
                                let p = at(0)
                                ctx.moveTo(p[0], p[1])
                                for (let k = 1; k <= steps; ++k) {
                                    p = at(k / 24)
                                    ctx.lineTo(p[0], p[1])
                                }
                                ctx.stroke()
                                // The arrow's head where the voice ends.
                                if (progress >= 1 && tone > 0) {
                                    const q = at(0.92)
                                    const a = Math.atan2(p[1] - q[1], p[0] - q[0])
                                    ctx.fillStyle = ctx.strokeStyle
                                    ctx.beginPath()
                                    ctx.moveTo(p[0] + 8 * Math.cos(a), p[1] + 8 * Math.sin(a))
                                    ctx.lineTo(p[0] + 8 * Math.cos(a + 2.3), p[1] + 8 * Math.sin(a + 2.3))
                                    ctx.lineTo(p[0] + 8 * Math.cos(a - 2.3), p[1] + 8 * Math.sin(a - 2.3))
                                    ctx.closePath()
                                    ctx.fill()
                                }
                            }
                            NumberAnimation on progress { id: draw; running: false; from: 0; to: 1; duration: 700 }
                        }
                        AnswerTile {
                            y: 56; width: 76; height: 104
                            text: toneTile.modelData.text
                            color: Theme.tile(toneTile.index)
                            mark: root.speaking === toneTile ? "right" : ""
                            onClicked: root.tapped(toneTile, toneTile.modelData.voice, toneTile.modelData.text)
                        }
                    }
                }
            }
        }

        // Syllables to tap and hear.
        Column {
            x: 282
            y: root.tones.length > 0 ? 216 : 14
            width: 344
            spacing: 10
            Repeater {
                model: root.rows
                Row {
                    id: row
                    required property var modelData
                    required property int index
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Repeater {
                        model: row.modelData.syllables
                        AnswerTile {
                            id: syllableTile
                            required property var modelData
                            required property int index
                            objectName: "row" + row.index + "_" + index
                            width: Math.min(80, (336 - 8 * (row.modelData.syllables.length - 1)) / row.modelData.syllables.length)
                            height: 76
                            text: modelData.text
                            color: Theme.tile(row.index * 3 + index + 4)
                            onClicked: root.tapped(null, syllableTile.modelData.voice, syllableTile.modelData.text)
                        }
                    }
                }
            }
        }
    }
}
