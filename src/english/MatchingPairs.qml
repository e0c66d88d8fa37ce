import QtQuick
import Lumikid.Movie

// Matching pairs: four pictures on the left, their English words on the
// right in another order. Tap a picture (it says its word), then its word:
// a pair turns green and stays; a wrong word wobbles. Three rounds of four
// pairs, then a trophy. The pairs come from ddpEnglish.xml in the folder
// the host gives as "strxml".
Scene {
    id: game
    theme: "sea"
    sunX: 0.5
    sunY: 0.1
    clouds: 2

    readonly property int perRound: 4
    readonly property int rounds: 3
    property var pairs: []       // [{word, picture}] read from the catalogue
    property var pictures: []    // this round's pairs, in picture order
    property var words: []       // indexes into pictures, in word order
    property var done: []        // for each picture, whether it is matched
    property int chosen: -1      // the picture waiting for its word
    property int round: 0
    property bool finished: false

    function load() {
        const folder = movie.get("strxml")
        pairs = Catalogue.items(folder === "" ? "" : movie.url(folder + "ddpEnglish.xml"))
            .map(item => ({ word: item.EnglishName || "", picture: item.Picture || "" }))
            .filter(p => p.word !== "" && p.picture !== "" && !/\.\.|\\/.test(p.picture))
        newGame()
        movie.playSound("Data/Sound/biaoti/ddp.mp3")
    }

    function newGame() {
        round = 0
        finished = false
        deal()
    }

    function deal() {
        const n = Math.min(perRound, pairs.length)
        pictures = Catalogue.shuffled(pairs).slice(0, n)
        const order = []
        for (let i = 0; i < n; ++i)
            order.push(i)
        words = Catalogue.shuffled(order)
        done = pictures.map(() => false)
        chosen = -1
    }

    function say(word) {
        movie.playSound("Data/Sound/word/" + word + ".mp3")
    }

    function choosePicture(i) {
        if (done[i])
            return
        chosen = i
        say(pictures[i].word)
    }

    // A word card: the pair when it belongs to the chosen picture.
    function chooseWord(slot, card) {
        const i = words[slot]
        if (done[i])
            return
        if (chosen < 0) {
            say(pictures[i].word)
            card.wobble()
            return
        }
        if (i !== chosen) {
            movie.playSound("Data/Sound/bguse/wrong.WAV")
            card.wobble()
            return
        }
        const d = done.slice()
        d[i] = true
        done = d
        chosen = -1
        movie.playSound("Data/Sound/bguse/ding.wav")
        if (d.every(x => x)) {
            praise.start(round + 1 < rounds ? "全对啦！" : "")
            next.restart()
        }
    }

    function nextRound() {
        next.stop()
        if (round + 1 < rounds) {
            round += 1
            deal()
        } else {
            finished = true
            celebration.show("配对全部完成！")
        }
    }

    Timer { id: next; interval: 1500; onTriggered: game.nextRound() }

    Frames {
        actions: ({ 0: game.load })
    }

    Stage {
        HomeButton {}
        TitleBanner {
            x: 212; y: 8; width: 430; height: 70
            text: "图片和单词配对"
            emoji: "🔗"
            color: "#1098ad"
        }
        Counter {
            objectName: "round"
            x: 680; y: 30; width: 150; height: 50
            emoji: "🚩"
            label: "关卡"
            value: String(game.round + 1)
            color: "#f783ac"
        }

        Text {
            visible: game.pairs.length === 0
            x: 127; y: 220; width: 600
            horizontalAlignment: Text.AlignHCenter
            text: "这里还没有内容"
            color: Theme.ink
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 36
        }

        // The pictures, a column on the left.
        Column {
            x: 150; y: 96
            spacing: 10
            Repeater {
                model: game.pictures.length
                Item {
                    id: pictureCard
                    required property int index
                    objectName: "picture" + index
                    readonly property bool matched: game.done[index] === true
                    width: 200; height: 84
                    Panel {
                        anchors.fill: parent
                        radius: 20
                        fill: pictureCard.matched ? "#ebfbee" : Theme.paper
                        border.color: pictureCard.matched ? Theme.right : game.chosen === pictureCard.index ? "#fab005" : "white"
                        border.width: game.chosen === pictureCard.index ? 7 : 5
                        Image {
                            anchors.fill: parent
                            anchors.margins: 8
                            source: movie.url("Data/picture/" + game.pictures[pictureCard.index].picture + ".png")
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: game.choosePicture(pictureCard.index)
                    }
                }
            }
        }

        // The lines between matched pairs.
        Repeater {
            model: game.pictures.length
            Rectangle {
                required property int index
                readonly property int slot: game.words.indexOf(index)
                visible: game.done[index] === true
                x: 350; y: 96 + index * 94 + 42 - 3
                width: 154; height: 6
                color: Theme.right
                transformOrigin: Item.Left
                rotation: Math.atan2((slot - index) * 94, 154) * 180 / Math.PI
                scale: Math.hypot(154, (slot - index) * 94) / 154
            }
        }

        // The words, a column on the right.
        Column {
            x: 504; y: 96
            spacing: 10
            Repeater {
                model: game.words.length
                Item {
                    id: wordCard
                    required property int index
                    readonly property int picture: game.words[index]
                    readonly property bool matched: game.done[picture] === true
                    objectName: "word" + index
                    width: 200; height: 84
                    function wobble() { shake.restart() }
                    transform: Translate { id: shift }
                    Panel {
                        anchors.fill: parent
                        radius: 20
                        fill: wordCard.matched ? "#ebfbee" : Theme.paper
                        border.color: wordCard.matched ? Theme.right : "#66d9e8"
                        border.width: 5
                        Text {
                            anchors.fill: parent
                            anchors.margins: 10
                            text: game.pictures[wordCard.picture] ? game.pictures[wordCard.picture].word : ""
                            color: Theme.ink
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 36
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 12
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: game.chooseWord(wordCard.index, wordCard)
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
            originY: 260
            reach: 230
        }

        Celebration {
            id: celebration
            onAgain: game.newGame()
        }
    }
}
