import QtQuick
import Lumikid.Movie

// Character practice. Two kinds of question: "听音选字" says a reading and
// shows it, and the child taps its character; "看字选音" shows a character
// and the child taps its reading. The movie checks the tap against the
// key (strkey, "a" to "d"), praises or shakes, and tells the host
// ("btn_click" with "1" or "0"); the host asks the next question by
// calling frame 0.
Scene {
    id: practice
    theme: "candy"
    horizon: 0.82
    clouds: 2
    flowers: false

    property bool answered: false
    readonly property var letters: ["a", "b", "c", "d"]
    readonly property string topic: (movie.vars.txttopic || "").trim()
    // A reading question shows a reading, a character question one character.
    readonly property bool readingShown: topic !== "" && topic === (movie.vars.strread || "").trim()
    readonly property string key: (movie.vars.strkey || "").trim()

    function sayReading() {
        const reading = (movie.vars.strread || "").trim()
        if (reading !== "")
            movie.playSound((movie.vars.strsndpath || "") + reading + ".mp3")
    }

    function ask() {
        answered = false
        for (let i = 0; i < choices.count; ++i)
            choices.itemAt(i).clear()
        if (readingShown)
            sayReading()
    }

    // The tile has told the host already ("btn_click"); here the child sees
    // and hears whether it was right.
    function choose(index) {
        if (answered || key === "")
            return
        answered = true
        const right = letters[index] === key
        const tile = choices.itemAt(index)
        if (right) {
            tile.showRight()
            praise.start()
            movie.playSound("Data/sound/bguse/ding.wav")
        } else {
            tile.showWrong()
            for (let i = 0; i < 4; ++i)
                if (letters[i] === key)
                    choices.itemAt(i).showRight()
            movie.playSound("Data/sound/bguse/wrong.WAV")
        }
    }

    Frames {
        actions: ({ 0: practice.ask })
    }

    Stage {
        TitleBanner {
            x: 232; y: 4; width: 390; height: 64
            text: practice.readingShown ? "听一听，选汉字" : "看一看，选拼音"
            emoji: practice.readingShown ? "👂" : "👀"
            color: "#ae3ec9"
        }
        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }
        PictureButton {
            x: 48; y: 0; width: 64; height: 76
            shape: "round"
            command: "chkyin"
            emoji: "👂"
            label: "听音"
            color: practice.readingShown ? "#e8590c" : "#74c0fc"
        }
        PictureButton {
            x: 126; y: 0; width: 64; height: 76
            shape: "round"
            command: "chkzi"
            emoji: "👀"
            label: "看字"
            color: practice.readingShown ? "#74c0fc" : "#e8590c"
        }

        // The question: a reading to hear, or a character to read.
        Panel {
            x: 277; y: 84; width: 300; height: 150
            radius: 24
            fill: Theme.paper
            border.color: "#da77f2"
            border.width: 5
            Text {
                objectName: "topic"
                anchors.fill: parent
                anchors.margins: 12
                text: practice.topic
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: practice.readingShown ? 64 : 100
                fontSizeMode: Text.Fit
                minimumPixelSize: 20
                color: Theme.ink
            }
        }
        PictureButton {
            x: 594; y: 110; width: 84; height: 100
            visible: practice.readingShown
            emoji: "🔊"
            label: "再听"
            color: "#4dabf7"
            onClicked: practice.sayReading()
        }

        Row {
            x: (854 - width) / 2
            y: 252
            spacing: 26
            Repeater {
                id: choices
                model: 4
                AnswerTile {
                    required property int index
                    objectName: "choice" + index
                    width: 150; height: 130
                    text: (movie.vars["txt" + practice.letters[index]] || "").trim()
                    color: Theme.tile(index * 2 + 1)
                    // Before the host has asked (no key) a tap answers nothing.
                    command: practice.answered || practice.key === "" ? "" : "btn_click"
                    args: practice.letters[index] === practice.key ? "1" : "0"
                    onClicked: practice.choose(index)
                }
            }
        }

        Counter {
            x: 200; y: 410; width: 200; height: 54
            objectName: "total"
            emoji: "📝"
            label: "答题"
            value: movie.vars.txttotal || "0"
            color: "#4dabf7"
        }
        Counter {
            x: 454; y: 410; width: 200; height: 54
            objectName: "right"
            emoji: "⭐"
            label: "答对"
            value: movie.vars.txtright || "0"
            color: "#40c057"
        }

        StarBurst {
            id: praise
            originY: 300
        }
    }
}
