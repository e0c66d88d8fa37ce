import QtQuick

// One choice of a question: a card with a word, a number, an emoji or a
// picture. A tap sends `command` with `args`; showRight() and showWrong()
// give the feedback after the host or the movie has checked the answer.
Item {
    id: tile

    property string command
    property string args
    property string text
    property string emoji
    property url source
    property color color: Theme.tile(5)
    // "", "right" or "wrong".
    property string mark: ""

    // Tapped: `chosen` comes before the command goes to the host, so that
    // the movie can mark the answer before the host sends what follows;
    // `clicked` comes after.
    signal chosen
    signal clicked

    objectName: command
    implicitWidth: 120
    implicitHeight: 120
    opacity: enabled ? 1 : 0.5

    function showRight() { mark = "right"; cheer.restart() }
    function showWrong() { mark = "wrong"; shake.restart() }
    function clear() { mark = "" }

    // The outer item shakes and cheers, the inner one gives under the finger.
    Item {
        id: body
        width: tile.width
        height: tile.height
        Item {
            anchors.fill: parent
            scale: area.pressed ? 0.92 : 1
            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack; easing.overshoot: 3 } }

            Panel {
                anchors.fill: card
                anchors.topMargin: tile.height * 0.05
                anchors.bottomMargin: -tile.height * 0.05
                radius: card.radius
                fill: Qt.darker(card.border.color, 1.3)
                opacity: 0.5
            }
            Panel {
                id: card
                width: tile.width
                height: tile.height * 0.95
                radius: Math.min(width, height) * 0.18
                fill: tile.mark === "right" ? "#ebfbee" : tile.mark === "wrong" ? "#fff5f5" : Theme.paper
                border.width: Math.max(3, Math.min(width, height) * 0.06)
                border.color: tile.mark === "right" ? Theme.right : tile.mark === "wrong" ? Theme.wrong : tile.color

                Text {
                    anchors.fill: parent
                    anchors.margins: card.border.width * 1.5
                    visible: tile.emoji !== "" && tile.source.toString() === ""
                    text: tile.emoji
                    font.family: Theme.emojiFont
                    font.pixelSize: Math.max(1, Math.min(width, height) * 0.8)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Image {
                    anchors.fill: parent
                    anchors.margins: card.border.width * 1.5
                    visible: tile.source.toString() !== ""
                    source: tile.source
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.fill: parent
                    anchors.margins: card.border.width * 1.5
                    visible: tile.text !== "" && tile.emoji === "" && tile.source.toString() === ""
                    text: tile.text
                    color: Theme.ink
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: Math.max(1, height * 0.7)
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // The mark in the corner.
            Rectangle {
                visible: tile.mark !== ""
                width: Math.min(tile.width, tile.height) * 0.34
                height: width
                radius: width / 2
                x: card.width - width * 0.75
                y: -height * 0.25
                color: tile.mark === "right" ? Theme.right : Theme.wrong
                border.color: "white"
                border.width: Math.max(2, width * 0.08)
                Text {
                    anchors.centerIn: parent
                    text: tile.mark === "right" ? "✓" : "✗"
                    color: "white"
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: parent.height * 0.62
                }
            }
        }
    }

    SequentialAnimation {
        id: shake
        loops: 2
        NumberAnimation { target: body; property: "x"; to: -tile.width * 0.06; duration: 60 }
        NumberAnimation { target: body; property: "x"; to: tile.width * 0.06; duration: 90 }
        NumberAnimation { target: body; property: "x"; to: 0; duration: 60 }
    }
    SequentialAnimation {
        id: cheer
        NumberAnimation { target: body; property: "scale"; to: 1.12; duration: 140; easing.type: Easing.OutQuad }
        NumberAnimation { target: body; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBounce }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: tile.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            // The command the tile showed when tapped goes out, even when
            // `chosen` changes it; the host may answer at once.
            const command = tile.command
            const args = tile.args
            tile.chosen()
            if (command !== "")
                movie.command(command, args)
            tile.clicked()
        }
    }
}
