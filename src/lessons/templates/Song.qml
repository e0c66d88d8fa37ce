import QtQuick
import Lumikid.Movie

// A song with its words: the title is read, then each line is read once so
// that the child learns the words; then the tune plays and each line lights
// up at its time ("at", seconds into the tune). A song without a tune is
// chanted: its lines are read one after another. At the end the song says
// "return" to its window, which may go on to the next song.
Scene {
    id: root
    theme: "candy"
    clouds: 2

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var lines: lesson.lines || []
    readonly property bool tuned: !!lesson.sound
    // "title", "reading" (the words, line by line), "singing" (the tune),
    // then "done".
    property string phase: "title"
    property int current: -1
    // Where the tune is, in milliseconds, while it plays.
    property real elapsed: 0
    readonly property bool singing: phase === "singing"

    Narrator {
        id: narrator
        onFinished: {
            if (root.phase === "title")
                root.read(0)
            else if (root.phase === "reading" && root.current + 1 < root.lines.length)
                root.read(root.current + 1)
            else if (root.phase === "reading" && root.tuned)
                root.startTune()
            else if (root.phase === "reading")
                root.finish()
        }
    }

    // The tune's clock: the line on show follows the time.
    Timer {
        id: clock
        interval: 100
        repeat: true
        onTriggered: {
            root.elapsed += interval
            let line = -1
            for (let i = 0; i < root.lines.length; ++i)
                if (root.lines[i].at * 1000 <= root.elapsed)
                    line = i
            root.current = Math.max(0, line)
        }
    }
    Connections {
        target: movie
        ignoreUnknownSignals: true
        function onSoundEnded() {
            if (root.singing)
                root.finish()
        }
    }
    // Without the host's sound the tune's length is not known: the last
    // line's time and a little more.
    Timer {
        id: tuneEnd
        onTriggered: root.finish()
    }

    function read(index) {
        if (index >= lines.length) {
            finish()
            return
        }
        phase = "reading"
        current = index
        narrator.say(lines[index].voice, lines[index].text)
    }

    function startTune() {
        phase = "singing"
        current = 0
        elapsed = 0
        narrator.play(lesson.sound)
        clock.restart()
        tuneEnd.interval = (lines[lines.length - 1].at + 8) * 1000
        tuneEnd.restart()
    }

    function stopTune() {
        clock.stop()
        tuneEnd.stop()
    }

    function finish() {
        stopTune()
        phase = "done"
        current = lines.length
        praise.start("唱得真好！")
    }

    function restart() {
        stopTune()
        narrator.stop()
        phase = "title"
        current = -1
        narrator.say(lesson.title.voice, lesson.title.text)
    }

    Component.onCompleted: narrator.say(lesson.title.voice, lesson.title.text)

    // Laid out in 640 x 480: the lesson area of the lesson windows is 4:3.
    Stage {
        designWidth: 640
        TitleBanner {
            x: 80; y: 6; width: 480; height: 68
            text: root.lesson.title ? root.lesson.title.text : ""
            emoji: root.lesson.emoji || "🎵"
            color: "#cc5de8"
        }

        // What happens now: the words are read, or the song is sung.
        Panel {
            objectName: "phase"
            visible: root.phase === "reading" || root.singing
            x: 250; y: 58; width: 140; height: 30
            radius: 15
            fill: root.singing ? "#ae3ec9" : "#74c0fc"
            Text {
                anchors.centerIn: parent
                text: root.singing ? "🎤 唱一唱" : "🗣️ 念一念"
                color: "white"
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 18
            }
        }

        // Notes drifting up beside the words while the song goes on.
        Repeater {
            model: 6
            Text {
                required property int index
                x: index < 3 ? 2 + index * 12 : 590 + (index - 3) * 12
                y: 380 - ((root.elapsed / 20 + index * 57) % 300)
                visible: root.singing
                text: ["🎵", "🎶", "🎵"][index % 3]
                font.family: Theme.emojiFont
                font.pixelSize: 30
                opacity: 0.8
            }
        }

        Panel {
            id: sheet
            x: 44; y: 84; width: 552; height: 306
            radius: 28
            fill: "#fff0f6"
            fillTop: "#ffffff"
            border.color: "#e599f7"
            border.width: 4

            Flickable {
                id: words
                anchors.fill: parent
                anchors.margins: 18
                clip: true
                interactive: false
                contentHeight: column.height
                contentY: Math.max(0, Math.min(column.height - height, (Math.max(0, root.current) - 1) * 64))
                Behavior on contentY { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }

                Column {
                    id: column
                    width: words.width
                    Repeater {
                        model: root.lines
                        Item {
                            id: line
                            required property var modelData
                            required property int index
                            readonly property bool lit: root.current === index
                            objectName: "line" + index
                            width: column.width
                            height: 64
                            Text {
                                x: 4
                                anchors.verticalCenter: parent.verticalCenter
                                visible: line.lit
                                text: "🎤"
                                font.family: Theme.emojiFont
                                font.pixelSize: 30
                            }
                            Text {
                                x: 48; width: parent.width - 96; height: parent.height
                                text: line.modelData.text
                                color: line.lit ? "#ae3ec9" : index < root.current ? "#868e96" : Theme.ink
                                scale: line.lit ? 1.1 : 1
                                Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
                                font.family: Theme.textFont
                                font.bold: true
                                font.pixelSize: 32
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 14
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            }
        }

        PictureButton {
            objectName: "restart"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 396
            shape: "round"; width: 78; height: 78
            emoji: "🔁"; color: "#74c0fc"
            onClicked: root.restart()
        }

        // The song has played: its window may go on to the next one.
        StarBurst {
            id: praise
            objectName: "praise"
            onDone: {
                if (root.phase === "done")
                    movie.command("return", "")
            }
        }
    }
}
