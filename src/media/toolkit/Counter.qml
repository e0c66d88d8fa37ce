import QtQuick

// A labelled number in a pill, e.g. the right answers so far. The number
// hops when it changes.
Item {
    id: counter

    property string label
    property string emoji
    property string value: "0"
    property color color: Theme.tile(5)

    implicitWidth: 150
    implicitHeight: 48

    onValueChanged: hop.restart()

    Panel {
        anchors.fill: parent
        radius: height / 2
        fill: Theme.paper
        border.color: counter.color
        border.width: Math.max(2, height * 0.08)

        Row {
            anchors.left: parent.left
            anchors.leftMargin: counter.height * 0.3
            anchors.verticalCenter: parent.verticalCenter
            spacing: counter.height * 0.12
            Text {
                visible: counter.emoji !== ""
                text: counter.emoji
                font.family: Theme.emojiFont
                font.pixelSize: counter.height * 0.5
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                visible: counter.label !== ""
                text: counter.label
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: counter.height * 0.42
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // The number in a coloured disc at the right end.
        Panel {
            id: disc
            anchors.right: parent.right
            anchors.rightMargin: counter.height * 0.1
            anchors.verticalCenter: parent.verticalCenter
            height: counter.height * 0.8
            width: Math.max(height, number.implicitWidth + height * 0.5)
            radius: height / 2
            fill: counter.color
            Text {
                id: number
                anchors.centerIn: parent
                text: counter.value
                color: "white"
                style: Text.Outline
                styleColor: Qt.darker(counter.color, 1.4)
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: disc.height * 0.62
            }
        }
    }

    SequentialAnimation {
        id: hop
        NumberAnimation { target: disc; property: "scale"; to: 1.3; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: disc; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBounce }
    }
}
