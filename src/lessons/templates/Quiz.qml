import QtQuick
import Lumikid.Movie

// Questions to answer by a tap: each question is read, with its picture
// above and three or four answers below. A right answer is praised and the
// next question follows; a wrong one shakes, says "think again" and is
// taken away.
Scene {
    id: root
    theme: "sea"
    sunX: 0.07
    clouds: 2

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var questions: lesson.questions || []
    property int index: 0
    property int rightCount: 0
    property bool answered: false
    readonly property bool done: index >= questions.length
    readonly property var current: questions[Math.min(index, questions.length - 1)] || ({})

    // The title is read first; an answer that has a voice says itself
    // before it is judged.
    property bool askedFirst: false
    property var pending: null

    Narrator {
        id: narrator
        onFinished: {
            if (root.pending) {
                const chosen = root.pending
                root.pending = null
                root.judge(chosen.tile, chosen.answer)
            } else if (!root.askedFirst) {
                root.askedFirst = true
                root.ask()
            }
        }
    }

    Timer {
        id: onward
        interval: 2200
        onTriggered: {
            ++root.index
            if (root.done)
                praise.start("全部答完啦！")
            else
                root.ask()
        }
    }

    function ask() {
        answered = false
        for (let i = 0; i < answers.count; ++i) {
            answers.itemAt(i).clear()
            answers.itemAt(i).enabled = true
        }
        arrive.restart()
        narrator.say(current.voice, current.text)
    }

    function choose(tile, answer) {
        if (answered || pending)
            return
        if (answer.voice) {
            pending = { tile: tile, answer: answer }
            narrator.say(answer.voice, answer.text || "")
        } else {
            judge(tile, answer)
        }
    }

    function judge(tile, answer) {
        if (answer.right) {
            answered = true
            ++rightCount
            tile.showRight()
            praise.start("答对了！")
            narrator.play("Data/Sound/bguse/right_" + Math.floor(Math.random() * 6) + ".mp3")
            onward.restart()
        } else {
            tile.showWrong()
            tile.enabled = false
            narrator.play("Data/Sound/bguse/think" + Math.floor(Math.random() * 7) + ".mp3")
        }
    }

    function restart() {
        onward.stop()
        pending = null
        index = 0
        rightCount = 0
        ask()
    }

    Component.onCompleted: narrator.say(lesson.title.voice, lesson.title.text)

    // Laid out in 640 x 480: the lesson area of the lesson windows is 4:3.
    Stage {
        designWidth: 640
        TitleBanner {
            x: 10; y: 6; width: 450; height: 68
            text: root.lesson.title ? root.lesson.title.text : ""
            emoji: root.lesson.emoji || "❓"
            color: "#339af0"
        }
        Counter {
            objectName: "score"
            x: 474; y: 16; width: 150; height: 48
            emoji: "⭐"
            value: root.rightCount
            color: Theme.right
        }

        Item {
            id: card
            x: 16; y: 82; width: 608; height: 214

            Panel {
                anchors.fill: parent
                radius: 26
                fill: Theme.paper
                fillTop: "#ffffff"
                border.color: "#74c0fc"
                border.width: 5
            }
            Item {
                id: face
                width: card.width
                height: card.height
                readonly property bool pictured: !!root.current.picture || !!root.current.emoji

                Image {
                    x: 12; y: 12; width: 252; height: 190
                    visible: !!root.current.picture
                    source: root.current.picture ? movie.url(root.current.picture) : ""
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
                Text {
                    x: 12; y: 12; width: 252; height: 190
                    visible: !root.current.picture && !!root.current.emoji
                    text: root.current.emoji || ""
                    font.family: Theme.emojiFont
                    font.pixelSize: 130
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Text {
                    objectName: "question"
                    x: face.pictured ? 280 : 30
                    y: 18
                    width: face.width - x - 30
                    height: 178
                    text: root.done ? "🎉" : root.current.text || ""
                    color: Theme.ink
                    font.family: root.done ? Theme.emojiFont : Theme.textFont
                    font.bold: true
                    font.pixelSize: 36
                    minimumPixelSize: 14
                    fontSizeMode: Text.Fit
                    wrapMode: Text.Wrap
                    horizontalAlignment: face.pictured ? Text.AlignLeft : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            SequentialAnimation {
                id: arrive
                PropertyAction { target: face; property: "opacity"; value: 0 }
                NumberAnimation { target: face; property: "opacity"; to: 1; duration: 350 }
            }
        }

        Row {
            id: choices
            anchors.horizontalCenter: parent.horizontalCenter
            y: 314
            spacing: 18
            visible: !root.done
            Repeater {
                id: answers
                model: root.current.answers || []
                AnswerTile {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: "answer" + index
                    width: 124; height: 124
                    text: modelData.text || ""
                    emoji: modelData.emoji || ""
                    color: Theme.tile(index + 5)
                    onClicked: root.choose(tile, modelData)
                }
            }
        }

        PictureButton {
            objectName: "restart"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            visible: root.done
            shape: "round"; width: 84; height: 84
            emoji: "🔁"; color: "#74c0fc"
            onClicked: root.restart()
        }

        StarBurst { id: praise }
    }
}
