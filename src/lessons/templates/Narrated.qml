import QtQuick
import Lumikid.Movie

// A narrated lesson: a title and pages of text, each with a picture, read
// aloud page by page and turned by themselves; the child may go back, on,
// or hear a page again.
Scene {
    id: root
    theme: "meadow"
    clouds: 2

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var pages: lesson.pages || []
    property int page: 0
    // Reading the title first, then page after page.
    property bool readingTitle: true
    readonly property var current: pages[page] || ({})

    Narrator {
        id: narrator
        onFinished: {
            if (root.readingTitle) {
                root.readingTitle = false
                root.show(0)
            } else if (root.page + 1 < root.pages.length) {
                turnLater.restart()
            } else {
                praise.start("读完啦！")
            }
        }
    }
    Timer {
        id: turnLater
        interval: 1800
        onTriggered: root.show(root.page + 1)
    }

    function show(index) {
        if (index < 0 || index >= pages.length)
            return
        turnLater.stop()
        readingTitle = false
        page = index
        turning.restart()
        narrator.say(current.voice, current.text)
    }

    Component.onCompleted: narrator.say(lesson.title ? lesson.title.voice : "", lesson.title ? lesson.title.text : "")

    // Laid out in 640 x 480: the lesson area of the lesson windows is 4:3.
    Stage {
        designWidth: 640
        TitleBanner {
            x: 60; y: 6; width: 520; height: 68
            text: root.lesson.title ? root.lesson.title.text : ""
            emoji: root.lesson.emoji || ""
            color: "#f59f00"
        }

        // The open book: the picture on the left page, the words on the right.
        Item {
            id: book
            x: 16; y: 80; width: 608; height: 306

            Panel {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: -8
                radius: 30
                fill: "#c08552"
                opacity: 0.35
            }
            Panel {
                anchors.fill: parent
                radius: 30
                fill: Theme.paper
                fillTop: "#ffffff"
                border.color: "#f2c57c"
                border.width: 5
            }
            // The fold between the pages.
            Rectangle {
                x: 240; y: 16; width: 3; height: parent.height - 32
                color: "#f2c57c"
            }

            Item {
                id: spread
                width: book.width
                height: book.height

                Panel {
                    id: frame
                    x: 16; y: 44; width: 210; height: 210
                    radius: 26
                    fill: Qt.lighter(Theme.tile(root.page), 1.35)
                    fillTop: Qt.lighter(Theme.tile(root.page), 1.6)
                    Text {
                        anchors.fill: parent
                        anchors.margins: 24
                        visible: !root.current.picture
                        text: root.current.emoji || root.lesson.emoji || "📖"
                        font.family: Theme.emojiFont
                        font.pixelSize: Math.max(1, height * 0.82)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    Image {
                        anchors.fill: parent
                        anchors.margins: 12
                        visible: !!root.current.picture
                        source: root.current.picture ? movie.url(root.current.picture) : ""
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                }

                Text {
                    objectName: "pageText"
                    x: 260; y: 22; width: 326; height: 246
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
                Text {
                    x: 260; y: 270; width: 326
                    text: (root.page + 1) + " / " + root.pages.length
                    color: "#c08552"
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignRight
                }
            }
            SequentialAnimation {
                id: turning
                PropertyAction { target: spread; property: "opacity"; value: 0 }
                PropertyAction { target: spread; property: "x"; value: 40 }
                ParallelAnimation {
                    NumberAnimation { target: spread; property: "opacity"; to: 1; duration: 350 }
                    NumberAnimation { target: spread; property: "x"; to: 0; duration: 450; easing.type: Easing.OutCubic }
                }
            }
        }

        // Back, again, on.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 394
            spacing: 28
            PictureButton {
                objectName: "back"
                shape: "round"; width: 78; height: 78
                emoji: "⬅️"; color: "#74c0fc"
                enabled: root.page > 0
                onClicked: root.show(root.page - 1)
            }
            PictureButton {
                objectName: "again"
                shape: "round"; width: 78; height: 78
                emoji: "🔊"; color: "#ffd43b"
                onClicked: root.show(root.page)
            }
            PictureButton {
                objectName: "next"
                shape: "round"; width: 78; height: 78
                emoji: "➡️"; color: "#69db7c"
                enabled: root.page + 1 < root.pages.length
                onClicked: root.show(root.page + 1)
            }
        }

        StarBurst { id: praise }
    }
}
