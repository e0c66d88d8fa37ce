import QtQuick
import Lumikid.Movie

// Spell this word: the word's picture and meaning, an empty box for each of
// its letters, and its letters shuffled on tiles below. The child taps the
// letters in order; each right one flies into its box, a wrong one wobbles.
// The spelt word is read out with praise, and the child may spell it again.
Scene {
    id: game
    theme: "candy"
    sunX: 0.92
    sunY: 0.12
    clouds: 2

    readonly property string word: movie.vars.strkey || ""
    readonly property string sounds: movie.vars.str_path || ""
    // The letters to tap, in the word's order; spaces and hyphens stand
    // written from the start.
    property var letters: []
    property var tiles: []      // [{letter, used}] in shuffled order
    property int next: 0        // the index in `letters` to find now
    readonly property bool done: letters.length > 0 && next >= letters.length

    function isLetter(c) {
        return c.toLowerCase() !== c.toUpperCase()
    }

    function start() {
        const found = []
        for (let i = 0; i < word.length; ++i)
            if (isLetter(word[i]))
                found.push(i)
        letters = found
        const shuffled = Catalogue.shuffled(found.map(i => ({ letter: word[i], used: false })))
        // A shuffle that left the word as it is would spell it for the
        // child: the first tile goes to the end.
        if (shuffled.length > 1 && shuffled.map(t => t.letter).join("") === found.map(i => word[i]).join(""))
            shuffled.push(shuffled.shift())
        tiles = shuffled
        next = 0
    }

    function play(path) {
        movie.playSound(path)
    }

    function choose(index, tile) {
        if (done || tiles[index].used)
            return
        if (tiles[index].letter !== word[letters[next]]) {
            tile.showWrong()
            play("Data/Sound/bguse/wrong.WAV")
            return
        }
        const t = tiles.slice()
        t[index] = { letter: t[index].letter, used: true }
        tiles = t
        next += 1
        if (done) {
            play(sounds + "word/" + word + ".mp3")
            burst.start("拼对啦！")
        } else {
            play("Data/Sound/bguse/ding.wav")
        }
    }

    Frames {
        actions: ({ 0: function() {
            game.start()
            game.play("Data/Sound/biaoti/听一听，把字母排成单词吧！.mp3")
        } })
    }

    Stage {
        HomeButton {
            x: 44; y: 6; width: 70; height: 92
        }
        TitleBanner {
            x: 252; y: 8; width: 350; height: 66
            text: "拼一拼"
            emoji: "🔤"
            color: "#ae3ec9"
        }

        // The word's picture and meaning, and its two voices.
        Panel {
            x: 44; y: 104; width: 216; height: 244
            radius: 24
            fill: "#fff9db"
            fillTop: "#ffffff"
            border.color: "#da77f2"
            border.width: 4
            Image {
                x: 28; y: 14; width: 160; height: 160
                source: game.word === "" ? "" : movie.url("Data/picture/words/" + game.word + ".png")
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Text {
                x: 10; y: 180; width: 196; height: 54
                text: movie.vars.strchinese || ""
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 32
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Row {
            x: 50; y: 362
            spacing: 14
            PictureButton {
                width: 94; height: 104
                command: "btnword"
                emoji: "🔊"
                label: "听单词"
                color: Theme.tile(5)
            }
            PictureButton {
                width: 94; height: 104
                command: "btnchinese"
                emoji: "🀄"
                label: "听中文"
                color: Theme.tile(1)
            }
        }

        // A box for every letter, filled as the child finds them.
        Row {
            id: boxes
            readonly property real size: Math.min(62, (540 - (game.word.length - 1) * 6) / Math.max(1, game.word.length))
            x: 270 + (540 - width) / 2; y: 104
            spacing: 6
            Repeater {
                model: game.word.length
                Panel {
                    id: box
                    required property int index
                    readonly property string character: game.word[index]
                    readonly property bool given: !game.isLetter(character)
                    readonly property bool found: given || game.letters.indexOf(index) < game.next
                    width: boxes.size; height: 76
                    radius: 12
                    fill: found ? "#ebfbee" : "#ffffff"
                    border.color: found ? Theme.right : (game.letters[game.next] === index ? "#f59f00" : "#ced4da")
                    border.width: game.letters[game.next] === index ? 4 : 3
                    Text {
                        anchors.fill: parent
                        text: box.found ? box.character : ""
                        color: "#5f3dc4"
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 46
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        // The shuffled letters, in up to two rows.
        Flow {
            x: 270; y: 212; width: 540; height: 240
            spacing: 10
            Repeater {
                model: game.tiles.length
                AnswerTile {
                    id: tile
                    required property int index
                    width: 68; height: 76
                    visible: !game.tiles[index].used
                    text: game.tiles[index].letter
                    color: Theme.tile(index + 2)
                    onClicked: game.choose(index, tile)
                }
            }
        }

        PictureButton {
            x: 470; y: 330; width: 140; height: 110
            visible: game.done
            emoji: "🔁"
            label: "再拼一次"
            color: Theme.tile(3)
            onClicked: game.start()
        }
    }

    StarBurst {
        id: burst
        anchors.fill: parent
    }
}
