import QtQuick
import Lumikid.Movie

// A text recited line by line, a whole window's movie: the Three-Character
// text. Its lines stand on pages of sixteen, four to a row, each character
// under its pinyin; the line being read is lit, and the pages turn as the
// reading goes on. A tap on a line reads it again and goes on from there.
// The window shows "str_banquan" at the foot and listens for "btnexit".
Scene {
    id: root
    theme: "sunset"
    sunX: 0.08
    sunY: 0.86
    flowers: false
    clouds: 2

    // The lesson's data, put in by the content build (tools/content/Lessons.h).
    readonly property var lesson: (LESSON_DATA)
    readonly property var lines: lesson.lines || []
    readonly property int perRow: 4
    readonly property int perPage: 16
    readonly property int pages: Math.max(1, Math.ceil(lines.length / perPage))
    // What is being read: -1 the title, then the lines; lines.length when done.
    property int step: -1
    property int page: 0

    // The pinyin of each Han character of a line, "" under punctuation.
    function syllablesOf(line) {
        const syllables = (line.pinyin || "").replace(/[,.!?;:]/g, " ").split(" ").filter(s => s !== "")
        const result = []
        let next = 0
        for (const character of line.text) {
            const han = /[\u3400-\u9fff]/.test(character)
            result.push({ character: character, pinyin: han ? (syllables[next++] || "") : "" })
        }
        return result
    }

    Narrator {
        id: narrator
        onFinished: root.readFrom(root.step + 1)
    }

    // Reads line index (the title at -1) and goes on from there; past the
    // last line the child is praised.
    function readFrom(index) {
        if (index >= lines.length) {
            narrator.stop()
            if (step < lines.length) {
                step = lines.length
                praise.start("真棒！")
            }
            return
        }
        step = index
        if (index < 0) {
            narrator.say(lesson.title.voice, lesson.title.text)
            return
        }
        page = Math.floor(index / perPage)
        narrator.say(lines[index].voice, lines[index].text)
    }

    function turnTo(newPage) {
        if (newPage < 0 || newPage >= pages)
            return
        readFrom(newPage * perPage)
    }

    Component.onCompleted: readFrom(-1)

    Stage {
        TitleBanner {
            x: 232; y: 4; width: 390; height: 66
            text: root.lesson.title ? root.lesson.title.text : ""
            emoji: root.lesson.emoji || "📜"
            color: root.step === -1 ? "#e8590c" : "#c92a2a"
        }

        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }

        Text {
            x: 60; y: 6
            text: "🧒📖"
            font.family: Theme.emojiFont
            font.pixelSize: 44
        }

        // The scroll: rods at the top and the bottom, paper between.
        Item {
            id: scroll
            x: 52; y: 76; width: 750; height: 318

            Panel {
                x: 16; y: 10; width: parent.width - 32; height: parent.height - 20
                radius: 10
                fill: "#fbeed5"
                fillTop: "#fffaf0"
                border.color: "#d9a066"
                border.width: 3
            }
            Repeater {
                model: [0, scroll.height - 22]
                Panel {
                    required property var modelData
                    y: modelData; width: scroll.width; height: 22
                    radius: 11
                    fill: "#8d5524"
                    fillTop: "#c68642"
                }
            }

            // One page: four rows of four lines.
            Item {
                id: sheet
                x: 34; y: 30; width: scroll.width - 68; height: 260

                Repeater {
                    model: root.perPage
                    Item {
                        id: cell
                        required property int index
                        readonly property int lineIndex: root.page * root.perPage + index
                        readonly property var line: root.lines[lineIndex]
                        readonly property bool current: root.step === lineIndex
                        readonly property bool read: lineIndex < root.step
                        objectName: "line" + index
                        visible: !!line
                        x: (index % root.perRow) * width
                        y: Math.floor(index / root.perRow) * 65
                        width: sheet.width / root.perRow
                        height: 62

                        Panel {
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: 12
                            fill: cell.current ? "#ffe8cc" : "#fffaf0"
                            border.color: cell.current ? "#f76707" : "transparent"
                            border.width: 3
                            opacity: cell.current ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 200 } }
                        }
                        Row {
                            anchors.centerIn: parent
                            scale: cell.current ? 1.08 : 1
                            Behavior on scale { NumberAnimation { duration: 200 } }
                            Repeater {
                                model: cell.line ? root.syllablesOf(cell.line) : []
                                Column {
                                    required property var modelData
                                    readonly property bool han: modelData.pinyin !== ""
                                    width: han ? 42 : 18
                                    Text {
                                        width: parent.width
                                        height: 20
                                        text: modelData.pinyin
                                        color: cell.current ? "#e8590c" : "#a47148"
                                        font.family: Theme.textFont
                                        font.pixelSize: 15
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                    Text {
                                        width: parent.width
                                        text: modelData.character
                                        color: cell.current ? "#d9480f" : cell.read ? "#6b5a7a" : Theme.ink
                                        font.family: Theme.textFont
                                        font.bold: true
                                        font.pixelSize: 32
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.readFrom(cell.lineIndex)
                        }
                    }
                }

                // A new page slides in.
                SequentialAnimation {
                    id: turning
                    PropertyAction { target: sheet; property: "opacity"; value: 0 }
                    PropertyAction { target: sheet; property: "x"; value: 74 }
                    ParallelAnimation {
                        NumberAnimation { target: sheet; property: "opacity"; to: 1; duration: 350 }
                        NumberAnimation { target: sheet; property: "x"; to: 34; duration: 450; easing.type: Easing.OutCubic }
                    }
                }
                Connections {
                    target: root
                    function onPageChanged() { turning.restart() }
                }
            }
        }

        // Back a page, hear the line again, on a page.
        Row {
            x: 427 - width / 2; y: 398
            spacing: 30
            PictureButton {
                objectName: "back"
                shape: "round"; width: 70; height: 70
                emoji: "⬅️"; color: "#74c0fc"
                enabled: root.page > 0
                onClicked: root.turnTo(root.page - 1)
            }
            PictureButton {
                objectName: "again"
                shape: "round"; width: 70; height: 70
                emoji: "🔊"; color: "#ffd43b"
                onClicked: root.readFrom(Math.max(-1, Math.min(root.step, root.lines.length - 1)))
            }
            PictureButton {
                objectName: "next"
                shape: "round"; width: 70; height: 70
                emoji: "➡️"; color: "#69db7c"
                enabled: root.page + 1 < root.pages
                onClicked: root.turnTo(root.page + 1)
            }
        }

        Text {
            objectName: "pageNumber"
            x: 640; y: 420; width: 120
            text: (root.page + 1) + " / " + root.pages
            color: "#8d5524"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 20
            horizontalAlignment: Text.AlignRight
        }

        Text {
            objectName: "str_banquan"
            x: 60; y: 450; width: 300
            text: movie.vars.str_banquan || ""
            color: "#8d5524"
            font.family: Theme.textFont
            font.pixelSize: 12
        }

        StarBurst { id: praise }
    }
}
