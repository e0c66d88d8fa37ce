import QtQuick
import Lumikid.Movie

// Steps to make something (folding paper, planting a seed): one numbered
// step at a time with its picture, read aloud; the child turns on when the
// step is done.
Scene {
    id: root
    theme: "meadow"
    sunX: 0.1
    clouds: 2

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var steps: lesson.steps || []
    property int step: 0
    property bool readingTitle: true
    readonly property var current: steps[step] || ({})

    Narrator {
        id: narrator
        onFinished: {
            if (root.readingTitle) {
                root.readingTitle = false
                root.show(0)
            } else if (root.step === root.steps.length - 1) {
                praise.start("做好啦！")
            }
        }
    }

    function show(index) {
        if (index < 0 || index >= steps.length)
            return
        readingTitle = false
        step = index
        arrive.restart()
        narrator.say(current.voice, current.text)
    }

    Component.onCompleted: narrator.say(lesson.title.voice, lesson.title.text)

    // Laid out in 640 x 480: the lesson area of the lesson windows is 4:3.
    Stage {
        designWidth: 640
        TitleBanner {
            x: 80; y: 4; width: 480; height: 68
            text: root.lesson.title ? root.lesson.title.text : ""
            emoji: root.lesson.emoji || "✂️"
            color: "#20c997"
        }

        // Where we are: a dot for each step, done ones ticked.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            spacing: 10
            Repeater {
                model: root.steps.length
                Rectangle {
                    required property int index
                    width: 30; height: 30; radius: 15
                    color: index < root.step ? Theme.right : index === root.step ? "#ffd43b" : "#ffffff"
                    border.color: "#2b8a3e"
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        text: index < root.step ? "✓" : index + 1
                        color: index < root.step ? "white" : Theme.ink
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 16
                    }
                }
            }
        }

        Item {
            id: card
            x: 16; y: 118; width: 608; height: 268

            Panel {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: -8
                radius: 28
                fill: "#2b8a3e"
                opacity: 0.25
            }
            Panel {
                anchors.fill: parent
                radius: 28
                fill: Theme.paper
                fillTop: "#ffffff"
                border.color: "#8ce99a"
                border.width: 5
            }
            Item {
                id: face
                width: card.width
                height: card.height

                Panel {
                    x: 18; y: 31; width: 206; height: 206
                    radius: 24
                    fill: "#e6fcf5"
                    fillTop: "#f8fff9"
                    Text {
                        anchors.fill: parent
                        anchors.margins: 22
                        visible: !root.current.picture
                        text: root.current.emoji || root.lesson.emoji || "✂️"
                        font.family: Theme.emojiFont
                        font.pixelSize: Math.max(1, height * 0.82)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    Image {
                        anchors.fill: parent
                        anchors.margins: 10
                        visible: !!root.current.picture
                        source: root.current.picture ? movie.url(root.current.picture) : ""
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                }
                // The step's number in a badge on the picture's corner.
                Rectangle {
                    x: 4; y: 14; width: 56; height: 56; radius: 28
                    color: "#ff922b"
                    border.color: "white"
                    border.width: 4
                    Text {
                        anchors.centerIn: parent
                        text: root.step + 1
                        color: "white"
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 32
                    }
                }
                Text {
                    objectName: "stepText"
                    x: 244; y: 22; width: 344; height: 224
                    text: root.current.text || ""
                    color: Theme.ink
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 34
                    minimumPixelSize: 14
                    fontSizeMode: Text.Fit
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    verticalAlignment: Text.AlignVCenter
                }
            }
            SequentialAnimation {
                id: arrive
                PropertyAction { target: face; property: "opacity"; value: 0 }
                PropertyAction { target: face; property: "scale"; value: 0.92 }
                ParallelAnimation {
                    NumberAnimation { target: face; property: "opacity"; to: 1; duration: 300 }
                    NumberAnimation { target: face; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 396
            spacing: 28
            PictureButton {
                objectName: "back"
                shape: "round"; width: 78; height: 78
                emoji: "⬅️"; color: "#74c0fc"
                enabled: root.step > 0
                onClicked: root.show(root.step - 1)
            }
            PictureButton {
                objectName: "again"
                shape: "round"; width: 78; height: 78
                emoji: "🔊"; color: "#ffd43b"
                onClicked: root.show(root.step)
            }
            PictureButton {
                objectName: "next"
                shape: "round"; width: 78; height: 78
                emoji: "➡️"; color: "#69db7c"
                enabled: root.step + 1 < root.steps.length
                onClicked: root.show(root.step + 1)
            }
        }

        StarBurst { id: praise }
    }
}
