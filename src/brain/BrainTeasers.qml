import QtQuick
import Lumikid.Movie

// Brain teasers or riddles, one card at a time: the question on a big card,
// the answer hidden under a lid until the child (or a grown-up) lifts it.
// The arrows step through the questions; the window's number box sits at
// the top right.
Scene {
    id: game
    theme: movie.vars.timutype === "猜谜语" ? "night" : "meadow"
    sunX: 0.08
    sunY: 0.16

    readonly property bool riddles: movie.vars.timutype === "猜谜语"
    readonly property string question: (movie.vars.txttopic || "").replace(/\r\n?/g, "\n").trim()
    readonly property string answer: movie.vars.lblkey || ""
    property bool revealed: false

    // A new question comes with its answer hidden.
    onQuestionChanged: revealed = false

    Frames {
        actions: ({
            1: function() {
                game.revealed = false
                movie.playSound("Data/Sound/biaoti/" + (game.riddles ? "cmy" : "jzw") + ".mp3")
            }
        })
    }

    // Laid out as the window places its number box over the movie.
    Stage {
        matchHost: true
        HomeButton {
            x: 48; y: 0; width: 68; height: 88
        }

        TitleBanner {
            x: 222; y: 8; width: 410; height: 70
            text: movie.vars.timutype || "急转弯"
            emoji: game.riddles ? "🏮" : "💡"
            color: game.riddles ? "#e8590c" : "#1c7ed6"
        }

        // The top right stays free: the window's number box sits there.

        Panel {
            id: card
            x: 96; y: 92; width: 662; height: 214
            radius: 30
            fillTop: "#ffffff"
            fill: Theme.paper
            border.color: game.riddles ? "#ff922b" : "#74c0fc"
            border.width: 7
            Text {
                objectName: "question"
                anchors.fill: parent
                anchors.margins: 22
                text: game.question
                wrapMode: Text.Wrap
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 36
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        PictureButton {
            x: 96; y: 324; width: 150; height: 140
            command: "btnprio"
            emoji: "⬅️"
            label: "上一题"
            color: "#4dabf7"
        }
        PictureButton {
            x: 608; y: 324; width: 150; height: 140
            command: "btnnext"
            emoji: "➡️"
            label: "下一题"
            color: "#4dabf7"
        }

        // The answer: a lid that opens on a tap and shows the answer card.
        Item {
            x: 262; y: 324; width: 330; height: 140
            PictureButton {
                objectName: "reveal"
                anchors.fill: parent
                visible: !game.revealed
                emoji: "🎁"
                label: "看答案"
                color: "#fab005"
                onClicked: {
                    game.revealed = true
                    pop.restart()
                }
            }
            Panel {
                id: answerCard
                objectName: "answer"
                anchors.fill: parent
                visible: game.revealed
                radius: 26
                fillTop: "#ebfbee"
                fill: "#d3f9d8"
                border.color: Theme.right
                border.width: 6
                Text {
                    anchors.fill: parent
                    anchors.margins: 12
                    text: game.answer
                    wrapMode: Text.Wrap
                    color: "#2b8a3e"
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 40
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: game.revealed = false
                }
            }
            SequentialAnimation {
                id: pop
                NumberAnimation { target: answerCard; property: "scale"; from: 0.6; to: 1.08; duration: 220; easing.type: Easing.OutBack }
                NumberAnimation { target: answerCard; property: "scale"; to: 1; duration: 160 }
            }
        }
    }
}
