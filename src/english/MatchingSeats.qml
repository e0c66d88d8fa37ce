import QtQuick
import Lumikid.Movie

// Matching seats: four pictures sit in four seats; an English word comes
// along, is spoken, and looks for its seat. The child taps the seat of its
// picture: the word sits down. A wrong seat shakes and the window counts
// the word as wrong ("strListCuoCi"). Four rounds of four words, then a
// trophy; the notebook shows the wrong words ("btncuoci"). A new game empties
// the record ("ZeroListCuoCi"). The words come from dhrz.xml in
// "strxmlpath", their voices from "strpath".
Scene {
    id: game
    theme: "candy"
    sunX: 0.9
    sunY: 0.12

    readonly property int perRound: 4
    readonly property int rounds: 4
    property var words: []      // [{word, picture}] from the catalogue
    property var seats: []      // this round's words, in seat order
    property var queue: []      // seat indexes still to be asked, in order
    property var seated: []     // for each seat, whether its word sits there
    property int round: 0
    property bool finished: false
    readonly property int asking: queue.length > 0 ? queue[0] : -1
    readonly property string word: asking >= 0 ? seats[asking].word : ""

    function load() {
        const folder = movie.get("strxmlpath")
        words = Catalogue.items(folder === "" ? "" : movie.url(folder + "dhrz.xml"))
            .map(item => ({ word: item.EnglishName || "", picture: item.Picture || "" }))
            .filter(w => w.word !== "" && w.picture !== "" && !/\.\.|\\/.test(w.picture))
        round = 0
        finished = false
        deal(false)
        // What to do first; the first word when that has been said.
        movie.playSound("Data/Sound/biaoti/dhrz.mp3")
        firstWord.restart()
    }

    function deal(speakNow) {
        const n = Math.min(perRound, words.length)
        seats = Catalogue.shuffled(words).slice(0, n)
        const order = []
        for (let i = 0; i < n; ++i)
            order.push(i)
        queue = Catalogue.shuffled(order)
        seated = seats.map(() => false)
        if (speakNow !== false)
            speak()
    }

    function newGame() {
        movie.command("ZeroListCuoCi")
        round = 0
        finished = false
        deal()
    }

    function speak() {
        if (word !== "")
            movie.playSound(movie.get("strpath") + word + ".mp3")
    }

    function choose(seat, card) {
        if (asking < 0 || seated[seat])
            return
        if (seat !== asking) {
            movie.command("strListCuoCi", word)
            movie.playSound("Data/Sound/bguse/wrong.WAV")
            card.wobble()
            return
        }
        const s = seated.slice()
        s[seat] = true
        seated = s
        queue = queue.slice(1)
        movie.playSound("Data/Sound/bguse/ding.wav")
        if (queue.length === 0) {
            praise.start(round + 1 < rounds ? "都坐好啦！" : "")
            next.restart()
        } else {
            sayNext.restart()
        }
    }

    function nextRound() {
        next.stop()
        if (round + 1 < rounds) {
            round += 1
            deal()
        } else {
            finished = true
            celebration.show("单词都找到座位啦！")
        }
    }

    Timer { id: next; interval: 1500; onTriggered: game.nextRound() }
    Timer { id: sayNext; interval: 700; onTriggered: game.speak() }
    Timer { id: firstWord; interval: 4500; onTriggered: game.speak() }

    Frames {
        actions: ({ 0: game.load })
    }

    Stage {
        HomeButton {
            command: "btnExit"
        }
        PictureButton {
            x: 770; y: 6; width: 70; height: 92
            shape: "round"
            command: "btncuoci"
            emoji: "📒"
            label: "错词本"
            color: "#fab005"
        }
        TitleBanner {
            x: 212; y: 8; width: 430; height: 70
            text: "对号入座" + (movie.vars.strbq || "")
            emoji: "🪑"
            color: "#e64980"
        }

        Text {
            visible: game.words.length === 0
            x: 127; y: 220; width: 600
            horizontalAlignment: Text.AlignHCenter
            text: "这里还没有内容"
            color: Theme.ink
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 36
        }

        // The word looking for its seat; a tap says it again.
        Item {
            objectName: "word"
            visible: game.word !== ""
            x: 277; y: 96; width: 300; height: 96
            Panel {
                id: wordCard
                anchors.fill: parent
                radius: 30
                fillTop: "#ffffff"
                fill: "#fff0f6"
                border.color: "#f783ac"
                border.width: 6
                Row {
                    anchors.centerIn: parent
                    spacing: 14
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "🔊"
                        font.family: Theme.emojiFont
                        font.pixelSize: 40
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: game.word
                        color: Theme.ink
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 48
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: game.speak()
            }
        }

        // The seats: a chair with a picture on its back; the word sits on it.
        Row {
            x: (854 - width) / 2; y: 214
            spacing: 22
            Repeater {
                model: game.seats.length
                Item {
                    id: seat
                    required property int index
                    readonly property bool taken: game.seated[index] === true
                    objectName: "seat" + index
                    width: 180; height: 250
                    function wobble() { shake.restart() }
                    transform: Translate { id: shift }

                    Panel {
                        x: 20; width: 140; height: 150
                        radius: 24
                        fill: seat.taken ? "#ebfbee" : Theme.paper
                        border.color: seat.taken ? Theme.right : "#9775fa"
                        border.width: 6
                        Image {
                            anchors.fill: parent
                            anchors.margins: 12
                            source: movie.url("Data/picture/" + game.seats[seat.index].picture + ".png")
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    // The seat of the chair, and its legs.
                    Panel {
                        x: 6; y: 150; width: 168; height: 40
                        radius: 12
                        fill: "#b197fc"
                    }
                    Rectangle { x: 24; y: 190; width: 12; height: 56; color: "#7048e8" }
                    Rectangle { x: 144; y: 190; width: 12; height: 56; color: "#7048e8" }
                    Text {
                        visible: seat.taken
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        text: game.seats[seat.index].word
                        color: "white"
                        style: Text.Outline
                        styleColor: "#5f3dc4"
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 28
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: game.choose(seat.index, seat)
                    }
                    SequentialAnimation {
                        id: shake
                        NumberAnimation { target: shift; property: "x"; to: -10; duration: 70 }
                        NumberAnimation { target: shift; property: "x"; to: 10; duration: 110 }
                        NumberAnimation { target: shift; property: "x"; to: 0; duration: 80 }
                    }
                }
            }
        }

        StarBurst {
            id: praise
            originX: 427
            originY: 280
            reach: 230
        }

        Celebration {
            id: celebration
            onAgain: game.newGame()
        }
    }
}
