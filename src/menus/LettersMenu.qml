import QtQuick
import Lumikid.Movie

// Happy letters: the alphabet as coloured bubbles; a tap shows the letter
// large with a picture word. The practice button opens the practice types.
// The host shows frame 0 when the menu appears and frame 30 while the
// practice is open.
Scene {
    id: menu
    theme: "sea"
    sunX: 0.5
    sunY: 0.86
    flowers: false

    readonly property var words: [
        ["🍎", "apple"], ["🐻", "bear"], ["🐱", "cat"], ["🐶", "dog"], ["🥚", "egg"],
        ["🐟", "fish"], ["🍇", "grapes"], ["🐴", "horse"], ["🍦", "ice cream"], ["🧃", "juice"],
        ["🪁", "kite"], ["🦁", "lion"], ["🐵", "monkey"], ["👃", "nose"], ["🍊", "orange"],
        ["🐷", "pig"], ["👸", "queen"], ["🐰", "rabbit"], ["☀️", "sun"], ["🐯", "tiger"],
        ["☂️", "umbrella"], ["🚐", "van"], ["🐳", "whale"], ["🦊", "fox"], ["🪀", "yo-yo"],
        ["🦓", "zebra"]
    ]
    property int current: 0
    // Steps through the letters by itself until the child picks one.
    property bool touring: true

    function show(index) {
        current = index
        pop.restart()
    }

    Frames {
        actions: ({
            0: function() { menu.touring = true; menu.show(0) },
            30: function() { menu.touring = false }
        })
    }

    Timer {
        interval: 3000
        repeat: true
        running: menu.touring && movie.awake
        onTriggered: menu.show((menu.current + 1) % menu.words.length)
    }

    Stage {
        HomeButton {
            emoji: "⬅️"
            color: "#ffd43b"
        }

        TitleBanner {
            x: 222; y: 12; width: 410; height: 72
            text: "开心学字母"
            emoji: "🔤"
            color: "#f76707"
        }

        // The letter of the moment.
        Item {
            id: card
            x: 24; y: 104; width: 270; height: 364
            Panel {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: -6
                radius: 28
                fill: "#1864ab"
                opacity: 0.25
            }
            Panel {
                anchors.fill: parent
                radius: 28
                fill: Theme.paper
                border.color: Theme.tile(menu.current)
                border.width: 6
            }
            Column {
                id: face
                anchors.centerIn: parent
                spacing: 0
                Text {
                    objectName: "letter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: String.fromCharCode(65 + menu.current) + String.fromCharCode(97 + menu.current)
                    color: Qt.darker(Theme.tile(menu.current), 1.25)
                    style: Text.Outline
                    styleColor: "white"
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 112
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: menu.words[menu.current][0]
                    font.family: Theme.emojiFont
                    font.pixelSize: 96
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: menu.words[menu.current][1]
                    color: Theme.ink
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 36
                }
            }
            SequentialAnimation {
                id: pop
                NumberAnimation { target: face; property: "scale"; to: 1.1; duration: 120; easing.type: Easing.OutQuad }
                NumberAnimation { target: face; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBounce }
            }
        }

        // The alphabet, seven bubbles a row.
        Grid {
            x: 318; y: 112
            columns: 7
            spacing: 8
            Repeater {
                model: 26
                Item {
                    id: bubble
                    required property int index
                    objectName: "letter" + String.fromCharCode(65 + index)
                    width: 64; height: 64
                    scale: tap.pressed ? 0.88 : (menu.current === index ? 1.12 : 1)
                    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: 4
                        anchors.bottomMargin: -4
                        radius: width / 2
                        color: Qt.darker(Theme.tile(bubble.index), 1.35)
                        opacity: 0.5
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.tile(bubble.index)
                        border.color: "white"
                        border.width: menu.current === bubble.index ? 5 : 3
                        Text {
                            anchors.centerIn: parent
                            text: String.fromCharCode(65 + bubble.index)
                            color: "white"
                            style: Text.Outline
                            styleColor: Qt.darker(parent.color, 1.5)
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 38
                        }
                    }
                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            menu.touring = false
                            menu.show(bubble.index)
                        }
                    }
                }
            }
        }

        PictureButton {
            x: 680; y: 330; width: 154; height: 138
            command: "btnexcise"
            emoji: "🎯"
            label: "练一练"
            color: "#40c057"
        }
    }
}
