import QtQuick
import Lumikid.Movie

// Matching pairs of sounds: on the left four sounds (pinyin syllables, or
// phonetic symbols), on the right, in another order, the pictures of words
// that have them. Tap a sound (it is spoken), then its picture: the pair
// turns green and stays; a wrong picture wobbles. Round after round until
// every pair of the list is matched, then a trophy. The list is the XML file
// the host names in "strxml": pinyin pairs (PinYin, HanZi, Emoji) or
// phonetic pairs (Symbol, EnglishName, Emoji).
Scene {
    id: game
    theme: "meadow"
    sunX: 0.9
    sunY: 0.12
    clouds: 2

    readonly property int perRound: 4
    property var pairs: []      // [{sound, word, emoji, voice}] in a shuffled order
    property int round: 0
    readonly property int rounds: Math.ceil(pairs.length / perRound)
    property var sounds: []     // this round's pairs, in the order of the left column
    property var pictures: []   // indexes into sounds, in the order of the right column
    property var done: []       // for each of this round's pairs, whether it is matched
    property int chosen: -1     // the sound waiting for its picture
    property bool finished: false
    readonly property bool phonetic: (movie.vars.strxml || "").indexOf("YinBiao") >= 0

    function readPairs(url) {
        const found = []
        for (const item of Catalogue.items(url)) {
            const pinyin = item.PinYin || ""
            const pair = pinyin !== ""
                ? { sound: pinyin, word: item.HanZi || "", voice: "Data/Sound/pinyin/" + pinyin + ".mp3" }
                : { sound: item.Symbol || "", word: item.EnglishName || "",
                    voice: "Data/Sound/word/" + (item.EnglishName || "") + ".mp3" }
            pair.emoji = (item.Emoji || "").split("-").filter(c => c !== "")
                .map(c => String.fromCodePoint(parseInt(c, 16))).join("")
            if (pair.sound !== "" && pair.word !== "" && !/\.\.|\\|\//.test(pair.sound + pair.word))
                found.push(pair)
        }
        return found
    }

    function load() {
        const path = movie.vars.strxml || ""
        pairs = Catalogue.shuffled(readPairs(path === "" ? "" : movie.url(path).toString()))
        newGame()
        movie.playSound(phonetic ? "Data/Sound/biaoti/把音标和图片配成对。.mp3"
                                 : "Data/Sound/biaoti/把拼音和图片配成对。.mp3")
    }

    function newGame() {
        round = 0
        finished = false
        deal()
    }

    function deal() {
        sounds = pairs.slice(round * perRound, round * perRound + perRound)
        const order = []
        for (let i = 0; i < sounds.length; ++i)
            order.push(i)
        pictures = Catalogue.shuffled(order)
        done = sounds.map(() => false)
        chosen = -1
        unmark.stop()
        for (let i = 0; i < soundTiles.count; ++i)
            soundTiles.itemAt(i).clear()
        for (let i = 0; i < pictureTiles.count; ++i)
            pictureTiles.itemAt(i).clear()
    }

    // A wrong picture's mark goes again after its wobble.
    function clearWrongMarks() {
        for (let i = 0; i < pictureTiles.count; ++i)
            if (pictureTiles.itemAt(i).mark === "wrong")
                pictureTiles.itemAt(i).clear()
    }

    function chooseSound(i) {
        if (done[i])
            return
        chosen = i
        movie.playSound(sounds[i].voice)
    }

    function choosePicture(slot, card) {
        const i = pictures[slot]
        if (done[i])
            return
        if (chosen < 0) {
            // No sound chosen yet: the picture says its word.
            movie.playSound(sounds[i].voice)
            return
        }
        if (i !== chosen) {
            movie.playSound("Data/Sound/bguse/wrong.WAV")
            card.showWrong()
            unmark.restart()
            return
        }
        const d = done.slice()
        d[i] = true
        done = d
        soundTiles.itemAt(i).showRight()
        card.showRight()
        chosen = -1
        movie.playSound(sounds[i].voice)
        if (d.every(x => x)) {
            burst.start(round + 1 < rounds ? "全对啦！" : "")
            nextRound.restart()
        }
    }

    function endRound() {
        if (round + 1 < rounds) {
            round += 1
            deal()
        } else {
            finished = true
            movie.playSound("Data/Sound/bguse/guoguan.mp3")
        }
    }

    Timer { id: nextRound; interval: 1500; onTriggered: game.endRound() }
    Timer { id: unmark; interval: 700; onTriggered: game.clearWrongMarks() }

    Frames {
        actions: ({ 0: game.load })
    }

    Stage {
        HomeButton {
            x: 44; y: 6; width: 70; height: 92
        }
        TitleBanner {
            x: 232; y: 8; width: 390; height: 68
            text: game.phonetic ? "音标对对碰" : "拼音对对碰"
            emoji: "🃏"
            color: game.phonetic ? "#7048e8" : "#2f9e44"
        }
        Counter {
            x: 652; y: 22; width: 150; height: 44
            emoji: "🏁"
            value: game.rounds > 0 ? (game.round + 1) + "/" + game.rounds : ""
            color: "#20c997"
        }

        // The sounds.
        Column {
            x: 120; y: 96
            spacing: 8
            visible: !game.finished
            Repeater {
                id: soundTiles
                model: game.sounds.length
                AnswerTile {
                    required property int index
                    width: 220; height: 86
                    text: game.sounds[index] ? game.sounds[index].sound : ""
                    color: game.chosen === index ? "#f59f00" : "#339af0"
                    scale: game.chosen === index ? 1.06 : 1
                    onClicked: game.chooseSound(index)
                }
            }
        }

        // The pictures, in another order.
        Column {
            x: 480; y: 96
            spacing: 8
            visible: !game.finished
            Repeater {
                id: pictureTiles
                model: game.pictures.length
                AnswerTile {
                    id: card
                    required property int index
                    readonly property var pair: game.sounds[game.pictures[index]] || ({})
                    width: 254; height: 86
                    text: (pair.emoji || "") + " " + (pair.word || "")
                    color: "#fd7e14"
                    onClicked: game.choosePicture(index, card)
                }
            }
        }

        // The end: a trophy and another game.
        Item {
            x: 227; y: 110; width: 400; height: 330
            visible: game.finished
            Text {
                width: parent.width; height: 190
                text: "🏆"
                font.family: Theme.emojiFont
                font.pixelSize: 150
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            PictureButton {
                x: 130; y: 200; width: 140; height: 120
                emoji: "🔁"
                label: "再玩一次"
                color: Theme.tile(3)
                onClicked: {
                    game.pairs = Catalogue.shuffled(game.pairs)
                    game.newGame()
                }
            }
        }
    }

    StarBurst {
        id: burst
        anchors.fill: parent
    }
}
