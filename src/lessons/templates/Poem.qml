import QtQuick
import Lumikid.Movie

// A poem (or a rhyme, a tongue twister): its title and author are read,
// then its lines appear on a scroll one by one, each read as it comes.
// A tap on a line reads it again.
Scene {
    id: root
    theme: "sunset"
    sun: false
    clouds: 2

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var lines: lesson.lines || []
    // What is being read: -2 the title, -1 the author, then the lines.
    property int step: -2
    property int shown: 0  // lines on the scroll
    // Four lines, a quatrain, fit the page whole; longer poems scroll.
    readonly property real lineHeight: 62

    Narrator {
        id: narrator
        onFinished: root.next()
    }
    Timer {
        id: pause
        interval: 500
        onTriggered: root.readStep()
    }

    function next() {
        if (step >= lines.length - 1) {
            if (step === lines.length - 1) {
                step = lines.length
                praise.start("真棒！")
            }
            return
        }
        ++step
        if (step === -1 && !lesson.author)
            ++step
        pause.restart()
    }

    function readStep() {
        if (step === -2) {
            narrator.say(lesson.title.voice, lesson.title.text)
        } else if (step === -1) {
            narrator.say(lesson.author.voice, lesson.author.text)
        } else if (step < lines.length) {
            shown = Math.max(shown, step + 1)
            narrator.say(lines[step].voice, lines[step].text)
        }
    }

    function readLine(index) {
        pause.stop()
        step = index
        shown = Math.max(shown, index + 1)
        narrator.say(lines[index].voice, lines[index].text)
    }

    function restart() {
        pause.stop()
        narrator.stop()
        shown = 0
        step = -2
        readStep()
    }

    Component.onCompleted: readStep()

    // Laid out in 640 x 480: the lesson area of the lesson windows is 4:3.
    Stage {
        designWidth: 640
        // The scroll: rods at the top and bottom, paper between.
        Item {
            id: scroll
            x: 96; y: 14; width: 448; height: 376

            Panel {
                x: 14; y: 12; width: parent.width - 28; height: parent.height - 24
                radius: 10
                fill: "#fbeed5"
                fillTop: "#fffaf0"
                border.color: "#d9a066"
                border.width: 3
            }
            Repeater {
                model: [0, scroll.height - 24]
                Panel {
                    required property var modelData
                    y: modelData; width: scroll.width; height: 24
                    radius: 12
                    fill: "#8d5524"
                    fillTop: "#c68642"
                }
            }

            Text {
                objectName: "title"
                x: 30; y: 24; width: parent.width - 60
                text: root.lesson.title ? root.lesson.title.text : ""
                color: root.step === -2 ? "#d9480f" : Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 40
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                x: 30; y: 74; width: parent.width - 60
                visible: !!root.lesson.author
                text: root.lesson.author ? root.lesson.author.text : ""
                color: root.step === -1 ? "#d9480f" : "#8d5524"
                font.family: Theme.textFont
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
            }

            // The lines, the one being read kept in sight.
            Flickable {
                id: page
                x: 30; y: 104; width: parent.width - 60; height: 4 * root.lineHeight
                clip: true
                interactive: false
                contentHeight: column.height
                contentY: Math.max(0, Math.min(column.height - height, (Math.max(0, root.step) + 1) * root.lineHeight - height))
                Behavior on contentY { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }

                Column {
                    id: column
                    width: page.width
                    Repeater {
                        model: root.lines
                        Item {
                            id: line
                            required property var modelData
                            required property int index
                            readonly property bool current: root.step === index
                            objectName: "line" + index
                            width: column.width
                            height: root.lineHeight
                            opacity: index < root.shown ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 500 } }
                            Text {
                                width: parent.width
                                text: line.modelData.pinyin || ""
                                color: line.current ? "#e8590c" : "#a47148"
                                font.family: Theme.textFont
                                font.pixelSize: 17
                                horizontalAlignment: Text.AlignHCenter
                            }
                            Text {
                                y: 20; width: parent.width
                                text: line.modelData.text
                                color: line.current ? "#d9480f" : Theme.ink
                                scale: line.current ? 1.08 : 1
                                Behavior on scale { NumberAnimation { duration: 250 } }
                                font.family: Theme.textFont
                                font.bold: true
                                font.pixelSize: 34
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 14
                                horizontalAlignment: Text.AlignHCenter
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: line.index < root.shown
                                onClicked: root.readLine(line.index)
                            }
                        }
                    }
                }
            }
        }

        Text {
            x: 12; y: 120
            text: root.lesson.emoji || "📜"
            font.family: Theme.emojiFont
            font.pixelSize: 70
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 396
            spacing: 28
            PictureButton {
                objectName: "again"
                shape: "round"; width: 78; height: 78
                emoji: "🔊"; color: "#ffd43b"
                onClicked: root.readLine(Math.max(0, Math.min(root.step, root.lines.length - 1)))
            }
            PictureButton {
                objectName: "restart"
                shape: "round"; width: 78; height: 78
                emoji: "🔁"; color: "#74c0fc"
                onClicked: root.restart()
            }
        }

        StarBurst { id: praise }
    }
}
