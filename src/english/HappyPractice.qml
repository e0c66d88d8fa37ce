import QtQuick
import Lumikid.Movie

// Happy practice: a word is spoken (and, with the hint, shown with its
// picture); the child taps its meaning among four answers. A right answer
// is praised and the next word comes by itself; a wrong one says what was
// tapped and the child tries again. The child turns the practice round
// (English to Chinese or Chinese to English) and the hint on or off.
Scene {
    id: game
    theme: "sunset"
    sunX: 0.5
    sunY: 0.12
    clouds: 2

    property bool english: true
    property bool hint: true
    property bool solved: false
    property int rightAnswers: 0
    readonly property string key: movie.vars.strkey || ""
    readonly property string rightAnswer: movie.vars["btn" + "abcd"[parseInt(key)]] || ""
    // The English word of the question: the word itself, or the answer.
    readonly property string englishWord: english ? (movie.vars.txthint || spokenWord()) : rightAnswer

    function spokenWord() {
        const path = movie.vars.txtread || ""
        const name = path.substring(path.lastIndexOf("/") + 1)
        return name.endsWith(".mp3") ? name.substring(0, name.length - 4) : ""
    }

    function newQuestion() {
        solved = false
        for (let i = 0; i < answers.count; ++i)
            answers.itemAt(i).clear()
        arrive.restart()
    }

    function begin() {
        english = true
        hint = true
        rightAnswers = 0
        newQuestion()
        // The host speaks the first word as it shows; then the movie says
        // what to do, and asks for the word again.
        instruction.restart()
    }

    function choose(slot, tile) {
        if (solved || key === "")
            return
        if (String(slot) === key) {
            solved = true
            rightAnswers += 1
            tile.showRight()
            movie.playSound("Data/Sound/bguse/right_" + (rightAnswers % 6) + ".mp3")
            burst.start()
            next.restart()
        } else {
            tile.showWrong()
            movie.playSound("Data/Sound/word/" + tile.text + ".mp3")
        }
    }

    function turn(toEnglish) {
        english = toEnglish
        next.stop()
        instruction.stop()
        firstWord.stop()
    }

    Timer { id: next; interval: 1800; onTriggered: movie.command("btn", "") }
    Timer {
        id: instruction
        interval: 1000
        onTriggered: {
            movie.playSound("Data/Sound/biaoti/听一听，选出正确的意思。.mp3")
            firstWord.restart()
        }
    }
    Timer { id: firstWord; interval: 3000; onTriggered: movie.command("btnword", "") }

    Frames {
        actions: ({ 0: game.begin, 36: game.newQuestion })
    }

    Stage {
        HomeButton {
            x: 44; y: 6; width: 70; height: 92
            command: "btnExit"
        }
        TitleBanner {
            x: 252; y: 8; width: 350; height: 66
            text: "快乐练习"
            emoji: "🎯"
            color: "#e8590c"
        }
        Counter {
            x: 650; y: 20; width: 150; height: 44
            emoji: "⭐"
            value: String(game.rightAnswers)
            color: "#fab005"
        }

        // Which way round, and the hint.
        Column {
            x: 44; y: 112
            spacing: 10
            PictureButton {
                width: 120; height: 100
                command: "btnEnglish"
                emoji: "🇬🇧"
                label: "英译中"
                color: game.english ? "#ffd43b" : Theme.tile(5)
                onClicked: game.turn(true)
            }
            PictureButton {
                width: 120; height: 100
                command: "btnChinese"
                emoji: "🀄"
                label: "中译英"
                color: game.english ? Theme.tile(5) : "#ffd43b"
                onClicked: game.turn(false)
            }
            PictureButton {
                width: 120; height: 100
                command: game.hint ? "btnhidehint" : "btnshowhint"
                emoji: game.hint ? "🙈" : "👀"
                label: game.hint ? "隐藏单词" : "显示单词"
                color: Theme.tile(8)
                onClicked: game.hint = !game.hint
            }
        }

        // The question: the word spoken, its picture and text with the hint.
        Item {
            id: question
            x: 190; y: 90; width: 610; height: 180
            Panel {
                anchors.fill: parent
                radius: 28
                fill: "#ffffff"
                fillTop: "#fff4e6"
                border.color: "#ff922b"
                border.width: 4
            }
            Image {
                x: 20; y: 14; width: 150; height: 150
                visible: game.hint
                source: game.englishWord === "" ? "" : movie.url("Data/picture/words/" + game.englishWord + ".png")
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Text {
                x: 180; y: 20; width: 300; height: 140
                text: game.hint ? (movie.vars.txthint || "") : "？"
                color: "#d9480f"
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 64
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            HearAgainButton {
                x: 494; y: 30; width: 100; height: 124
                command: "btnword"
                color: "#74c0fc"
            }
            transform: Translate { id: slide }
            NumberAnimation {
                id: arrive
                target: slide; property: "y"; from: -30; to: 0; duration: 320; easing.type: Easing.OutBack
            }
        }

        // The four answers.
        Grid {
            x: 190; y: 290
            columns: 2
            spacing: 16
            Repeater {
                id: answers
                model: ["btna", "btnb", "btnc", "btnd"]
                AnswerTile {
                    id: tile
                    required property string modelData
                    required property int index
                    width: 297; height: 84
                    text: movie.vars[modelData] || ""
                    color: Theme.tile(index + 4)
                    onClicked: game.choose(index, tile)
                }
            }
        }
    }

    StarBurst {
        id: burst
        anchors.fill: parent
    }
}
