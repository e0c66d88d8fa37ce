import QtQuick
import Lumikid.Movie

// Complete the word: the word's picture, the word with one letter missing,
// its meaning, and four letters. The right letter fills the gap, the whole
// word is read out with praise and the host asks the next word; a wrong one
// is marked and the child tries again. The host's book list sits at the top
// right.
Scene {
    id: game
    theme: "sea"
    sunX: 0.08
    sunY: 0.5
    horizon: 0.78

    readonly property string word: movie.vars.allword || ""
    property bool solved: false
    property bool greeted: false
    property int rightAnswers: 0

    function ask() {
        solved = false
        for (let i = 0; i < choices.count; ++i)
            choices.itemAt(i).clear()
        if (!greeted) {
            greeted = true
            movie.playSound("Data/Sound/biaoti/看一看，听一听，选出缺少的字母。.mp3")
        }
        arrive.restart()
    }

    function choose(slot, tile) {
        if (solved || word === "")
            return
        if (slot === (movie.vars.str_key || "")) {
            solved = true
            rightAnswers += 1
            tile.showRight()
            movie.playSound(movie.vars.str_english || "")
            burst.start(["真棒！", "答对啦！", "好极了！"][rightAnswers % 3])
            movie.command("btnright", "")
        } else {
            tile.showWrong()
            movie.playSound("Data/Sound/bguse/wrong.WAV")
        }
    }

    Frames {
        actions: ({ 1: game.ask })
    }

    Stage {
        matchHost: true

        HomeButton {
            x: 44; y: 6; width: 70; height: 92
        }
        TitleBanner {
            x: 252; y: 8; width: 350; height: 66
            text: "补全单词"
            emoji: "✍️"
            color: "#1c7ed6"
        }
        // Beside the host's book list (712, 19, 77 x 22).
        Panel {
            x: 640; y: 12; width: 160; height: 36
            radius: 18
            fill: "#fff3bf"
            border.color: "#fab005"
            border.width: 2
            Text {
                x: 8; width: 60; height: parent.height
                text: "📚 选书"
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 14
                verticalAlignment: Text.AlignVCenter
            }
        }
        Counter {
            x: 640; y: 56; width: 160; height: 40
            label: "题"
            emoji: "📝"
            value: movie.vars.str_cur || ""
            color: "#4dabf7"
        }

        Item {
            id: card
            x: 70; y: 104; width: 714; height: 196
            Panel {
                anchors.fill: parent
                radius: 28
                fill: "#ffffff"
                fillTop: "#e7f5ff"
                border.color: "#4dabf7"
                border.width: 4
            }
            Image {
                x: 18; y: 18; width: 160; height: 160
                source: game.word === "" ? "" : movie.url("Data/picture/words/" + game.word + ".png")
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Text {
                x: 196; y: 14; width: 400; height: 110
                text: game.solved ? game.word : (movie.vars.str_word || "")
                color: game.solved ? "#2b8a3e" : "#1864ab"
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 78
                font.letterSpacing: 4
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                x: 196; y: 124; width: 400; height: 56
                text: movie.vars.showchinese || ""
                color: Theme.ink
                font.family: Theme.textFont
                font.pixelSize: 38
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            HearAgainButton {
                x: 610; y: 38; width: 86; height: 110
                color: "#74c0fc"
                onClicked: movie.playSound(movie.vars.str_english || "")
            }
            transform: Translate { id: slide }
            NumberAnimation {
                id: arrive
                target: slide; property: "x"; from: 40; to: 0; duration: 300; easing.type: Easing.OutBack
            }
        }

        Row {
            // Centred, inside what a 16:10 screen shows.
            x: 73; y: 320
            spacing: 36
            Repeater {
                id: choices
                model: ["a", "b", "c", "d"]
                AnswerTile {
                    id: tile
                    required property string modelData
                    required property int index
                    width: 150; height: 130
                    text: movie.vars["str" + modelData] || ""
                    color: Theme.tile(index * 2 + 1)
                    onClicked: game.choose(modelData, tile)
                }
            }
        }
    }

    StarBurst {
        id: burst
        anchors.fill: parent
    }
}
