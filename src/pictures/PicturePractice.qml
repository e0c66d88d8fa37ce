import QtQuick
import Lumikid.Movie

// Picture practice: a name is said and shown, in Chinese or in English,
// and the child taps the one of four pictures it names. The right one
// cheers, a wrong one shakes and the right one is shown; a moment later the
// movie tells the host ("btnright" or "btnwrong"), which counts and asks
// the next (frame 1).
Scene {
    id: practice
    theme: "meadow"
    horizon: 0.84
    clouds: 2
    flowers: true

    property bool answered: false
    property bool wasRight: false
    readonly property string key: (movie.vars.strkey || "").trim()

    function picture(path) {
        return path ? movie.url(path) : ""
    }

    function ask() {
        answered = false
        tell.stop()
        for (let i = 0; i < choices.count; ++i)
            choices.itemAt(i).clear()
    }

    // Before the host has asked (no key) a tap answers nothing.
    function choose(index) {
        if (answered || key === "")
            return
        answered = true
        wasRight = String(index) === key
        if (wasRight) {
            choices.itemAt(index).showRight()
            praise.start()
            movie.playSound("Data/sound/bguse/" + (movie.vars.sndok || "verygood") + ".mp3")
        } else {
            choices.itemAt(index).showWrong()
            const right = parseInt(key, 10)
            if (right >= 0 && right < 4)
                choices.itemAt(right).showRight()
            movie.playSound("Data/sound/bguse/" + (movie.vars.sndwrong || "jiayou") + ".mp3")
        }
        tell.restart()
    }

    Frames {
        actions: ({ 1: practice.ask })
    }

    // After the feedback has been seen and heard.
    function tellHost() {
        movie.command(wasRight ? "btnright" : "btnwrong")
    }
    Timer {
        id: tell
        interval: 1600
        onTriggered: practice.tellHost()
    }

    Stage {
        TitleBanner {
            x: 212; y: 2; width: 430; height: 64
            text: movie.vars.strbiaoti || "看图认物练习"
            emoji: "🎯"
            color: "#2f9e44"
        }
        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }
        PictureButton {
            x: 48; y: 0; width: 64; height: 76
            shape: "round"
            command: "btnchinese"
            emoji: "🀄"
            label: "中文"
            color: "#ffa94d"
        }
        PictureButton {
            x: 126; y: 0; width: 64; height: 76
            shape: "round"
            command: "btnenglish"
            emoji: "🔤"
            label: "英文"
            color: "#4dabf7"
        }

        // The name asked for, and a speaker to hear it again.
        Panel {
            x: 237; y: 82; width: 300; height: 84
            radius: 22
            fill: Theme.paper
            border.color: "#69db7c"
            border.width: 5
            Text {
                objectName: "name"
                anchors.fill: parent
                anchors.margins: 10
                text: (movie.vars.txttimu || "").trim()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 46
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                color: Theme.ink
            }
        }
        PictureButton {
            x: 552; y: 80; width: 64; height: 86
            command: "btnread"
            args: (movie.vars.txttimu || "").trim()
            emoji: "🔊"
            label: "再听"
            color: "#4dabf7"
        }

        Row {
            x: (854 - width) / 2
            y: 184
            spacing: 22
            Repeater {
                id: choices
                model: 4
                AnswerTile {
                    required property int index
                    objectName: "choice" + index
                    width: 176; height: 176
                    source: practice.picture(movie.vars[["stra", "strb", "strc", "strd"][index]])
                    color: Theme.tile(index * 2 + 1)
                    enabled: !practice.answered || mark !== ""
                    onClicked: practice.choose(index)
                }
            }
        }

        Counter {
            x: 110; y: 400; width: 190; height: 54
            objectName: "total"
            emoji: "📝"
            label: "答题"
            value: movie.vars.txttotal || "0"
            color: "#4dabf7"
        }
        Counter {
            x: 332; y: 400; width: 190; height: 54
            objectName: "right"
            emoji: "⭐"
            label: "答对"
            value: movie.vars.txtright || "0"
            color: "#40c057"
        }
        Counter {
            x: 554; y: 400; width: 190; height: 54
            objectName: "wrong"
            emoji: "💪"
            label: "答错"
            value: movie.vars.txtwrong || "0"
            color: "#fa5252"
        }

        StarBurst {
            id: praise
            originY: 270
        }
    }
}
