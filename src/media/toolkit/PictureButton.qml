import QtQuick

// A big button a child can read without reading: a picture (an emoji, an
// image, or drawn children) with a short label, which it says when pressed.
// A tap sends `command`.
Item {
    id: button

    property string command
    property string args
    property string emoji
    property url source
    property string label
    property color color: Theme.tile(0)
    property color labelColor: shape === "round" ? Theme.ink : "white"
    // "tile": a rounded card with the label inside it;
    // "round": a disc with the label beneath it.
    property string shape: "tile"
    // Drawn pictures go here, filling the picture area.
    default property alias picture: slot.data
    readonly property alias pressed: area.pressed
    readonly property Item pictureArea: slot

    signal clicked

    objectName: command
    implicitWidth: shape === "round" ? 76 : 180
    implicitHeight: shape === "round" ? 96 : 110
    opacity: enabled ? 1 : 0.45

    readonly property bool round: shape === "round"
    readonly property real labelSpace: label === "" ? 0 : height * (round ? 0.26 : 0.28)
    readonly property real disc: Math.min(width, height - labelSpace)

    Item {
        id: body
        anchors.fill: parent
        scale: area.pressed ? 0.9 : 1
        transform: Translate { id: lift }
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack; easing.overshoot: 3 } }

        // Shadow, then the face.
        Panel {
            x: face.x
            y: face.y + face.height * 0.06
            width: face.width
            height: face.height
            radius: face.radius
            fill: Qt.darker(button.color, 1.35)
            opacity: 0.55
        }
        Rectangle {
            id: face
            x: button.round ? (button.width - button.disc) / 2 : 0
            width: button.round ? button.disc : button.width
            height: button.round ? button.disc : button.height * 0.95
            radius: button.round ? width / 2 : Math.min(width, height) * 0.2
            border.color: "white"
            border.width: Math.max(2, Math.min(width, height) * 0.035)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(button.color, 1.18) }
                GradientStop { position: 1; color: button.color }
            }
            // A soft gloss across the top.
            Panel {
                x: parent.width * 0.08
                y: parent.height * 0.06
                width: parent.width * 0.84
                height: parent.height * (button.round ? 0.36 : 0.26)
                radius: button.round ? height / 2 : parent.radius * 0.6
                fill: "white"
                opacity: 0.18
            }
        }

        Item {
            id: slot
            transform: [
                Rotation { id: slotTurn; origin.x: slot.width / 2; origin.y: slot.height },
                Translate { id: slotShift }
            ]
            x: face.x + face.width * 0.1
            width: face.width * 0.8
            y: face.y + face.height * (button.round ? 0.1 : 0.05)
            height: button.round ? face.height * 0.8 : (face.height - button.labelSpace) * 0.95

            Text {
                anchors.fill: parent
                visible: button.emoji !== ""
                text: button.emoji
                font.family: Theme.emojiFont
                font.pixelSize: Math.max(1, Math.min(height, width) * 0.9)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Image {
                anchors.fill: parent
                visible: button.source.toString() !== ""
                source: button.source
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }

        Text {
            visible: button.label !== ""
            x: button.round ? 0 : face.width * 0.06
            width: button.round ? button.width : face.width * 0.88
            y: button.round ? face.y + face.height + button.labelSpace * 0.04
                            : face.height - button.labelSpace - face.height * 0.04
            height: button.labelSpace
            text: button.label
            color: button.labelColor
            style: Text.Outline
            styleColor: button.round ? "white" : Qt.darker(button.color, 1.5)
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: Math.max(1, height * 0.72)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The picture jumps and wiggles to invite a tap, e.g. the buttons of a
    // menu taking turns every few seconds. Short, so the scene stays still
    // (and costs nothing to draw) most of the time.
    function nudge() { nudging.restart() }

    SequentialAnimation {
        id: nudging
        ParallelAnimation {
            NumberAnimation { target: slotShift; property: "y"; to: -button.height * 0.1; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { target: slotTurn; property: "angle"; to: -8; duration: 180 }
        }
        ParallelAnimation {
            NumberAnimation { target: slotShift; property: "y"; to: 0; duration: 420; easing.type: Easing.OutBounce }
            SequentialAnimation {
                NumberAnimation { target: slotTurn; property: "angle"; to: 8; duration: 140 }
                NumberAnimation { target: slotTurn; property: "angle"; to: 0; duration: 200; easing.type: Easing.OutBack }
            }
        }
    }

    // A little jump after a tap.
    SequentialAnimation {
        id: hop
        NumberAnimation { target: lift; property: "y"; to: -button.height * 0.06; duration: 110; easing.type: Easing.OutQuad }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: 260; easing.type: Easing.OutBounce }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        // A child who cannot read yet hears what the button is as the finger
        // goes down: Data/Sound/tiles/<label>.mp3, made from the captions
        // (content/voices/tiles.cmn.txt).
        onPressed: {
            if (button.label !== "" && typeof movie.playSound === "function")
                movie.playSound("Data/Sound/tiles/" + button.label + ".mp3")
        }
        onClicked: {
            hop.restart()
            if (button.command !== "")
                movie.command(button.command, button.args)
            button.clicked()
        }
    }
}
