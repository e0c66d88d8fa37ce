import QtQuick
import Lumikid.Movie

// Guess what hides behind the cloud: a picture peeks out and three pictures
// wait below. The right one sends "nextgame" (the host cheers), the cloud
// flies off and a new round comes. A wrong one wobbles and the cloud drifts
// aside a little, showing more.
Scene {
    id: game
    theme: "meadow"
    sunX: 0.9
    sunY: 0.14

    readonly property var pictures: [
        "🐶", "🐱", "🐰", "🐻", "🐼", "🐸", "🐵", "🦁", "🐯", "🐮", "🐷", "🐔", "🐧", "🐘", "🦒", "🐟",
        "🍎", "🍌", "🍇", "🍓", "🍉", "🍊", "🍒", "🍍", "🥕", "🌽",
        "🚗", "🚌", "🚲", "✈️", "🚂", "🚀", "⛵", "🚒",
        "☂️", "⚽", "🎈", "🧸", "👟", "🎸", "🔑", "🌻"
    ]
    property string answer
    property var choices: []
    property bool solved: false
    property int score: 0
    // How far the cloud has moved aside after wrong guesses, 0 to 1.
    property real peek: 0

    function pick(count, except) {
        const left = pictures.filter(p => p !== except)
        const chosen = []
        while (chosen.length < count)
            chosen.push(left.splice(Math.floor(Math.random() * left.length), 1)[0])
        return chosen
    }

    function newRound() {
        let next = pick(1, answer)[0]
        const options = pick(2, next)
        options.splice(Math.floor(Math.random() * 3), 0, next)
        answer = next
        choices = options
        solved = false
        peek = 0
        cloud.gone = false
    }

    function guess(tile, picture) {
        if (solved)
            return
        if (picture === answer) {
            solved = true
            score += 1
            cloud.gone = true
            tile.showRight()
            praise.start()
            nextRound.restart()
        } else {
            peek = Math.min(1, peek + 0.5)
            tile.wobble()
        }
    }

    Component.onCompleted: newRound()

    Timer {
        id: nextRound
        interval: 1800
        onTriggered: game.newRound()
    }

    Stage {
        PictureButton {
            x: 14; y: 6; width: 70; height: 92
            shape: "round"
            command: "btnexit"
            emoji: "🏠"
            label: "返回"
            color: "#ff8787"
        }

        TitleBanner {
            x: 177; y: 8; width: 500; height: 68
            text: game.solved ? "猜对啦！" : "云朵后面藏着谁？"
            emoji: game.solved ? "😄" : "🤔"
            color: "#f76707"
        }

        Counter {
            objectName: "score"
            x: 668; y: 100; width: 140; height: 52
            emoji: "⭐"
            label: "答对"
            value: String(game.score)
            color: Theme.right
        }

        // The peephole with the hidden picture.
        Panel {
            id: window
            x: 282; y: 88; width: 290; height: 200
            radius: 30
            fillTop: "#d0ebff"
            fill: "#a5d8ff"
            border.color: "white"
            border.width: 6

            Text {
                id: hidden
                objectName: "hidden"
                anchors.centerIn: parent
                text: game.answer
                font.family: Theme.emojiFont
                font.pixelSize: 150
                scale: game.solved ? 1.1 : 1
                Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
            }
            Cloud {
                id: cloud
                property bool gone: false
                width: 280
                color: "white"
                // Over the lower part of the picture; each wrong guess slides
                // it a little to the side; a right one blows it away.
                x: gone ? window.width + 120 : 5 + game.peek * 80
                y: gone ? -60 : 98 + game.peek * 10
                opacity: gone ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 600 } }
                Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
                Behavior on y { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
            }
        }

        Row {
            anchors.horizontalCenter: window.horizontalCenter
            y: 330
            spacing: 40
            Repeater {
                model: game.choices
                AnswerTile {
                    id: choice
                    required property string modelData
                    required property int index
                    objectName: "choice" + index
                    width: 128; height: 128
                    // Only the right picture sends, and only once a round.
                    command: !game.solved && modelData === game.answer ? "nextgame" : ""
                    emoji: modelData
                    color: Theme.tile(index * 3 + 1)
                    transform: Translate { id: shift }
                    onClicked: game.guess(choice, modelData)

                    function wobble() { shake.restart() }
                    SequentialAnimation {
                        id: shake
                        NumberAnimation { target: shift; property: "x"; to: -10; duration: 90; easing.type: Easing.OutQuad }
                        NumberAnimation { target: shift; property: "x"; to: 10; duration: 160; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: shift; property: "x"; to: -6; duration: 140; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: shift; property: "x"; to: 0; duration: 120; easing.type: Easing.OutQuad }
                    }
                }
            }
        }

        StarBurst {
            id: praise
            originX: window.x + window.width / 2
            originY: window.y + window.height / 2
            reach: 220
            text: "真棒！"
        }
    }
}
