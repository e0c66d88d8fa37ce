import QtQuick
import QtQuick.Shapes

// A ribbon banner with a title, for the top of a scene.
Item {
    id: banner

    property string text
    property string emoji
    property color color: "#ff6b6b"
    property color textColor: "white"

    implicitWidth: 360
    implicitHeight: 72

    readonly property real bandHeight: height * 0.8
    readonly property real tail: Math.min(width * 0.12, height * 0.9)

    // The two tails behind the band, notched at their ends.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillColor: Qt.darker(banner.color, 1.3)
            startX: 0; startY: banner.height * 0.22
            PathLine { x: banner.tail * 1.4; y: banner.height * 0.22 }
            PathLine { x: banner.tail * 1.4; y: banner.height }
            PathLine { x: 0; y: banner.height }
            PathLine { x: banner.tail * 0.45; y: banner.height * 0.61 }
            PathLine { x: 0; y: banner.height * 0.22 }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: Qt.darker(banner.color, 1.3)
            startX: banner.width; startY: banner.height * 0.22
            PathLine { x: banner.width - banner.tail * 1.4; y: banner.height * 0.22 }
            PathLine { x: banner.width - banner.tail * 1.4; y: banner.height }
            PathLine { x: banner.width; y: banner.height }
            PathLine { x: banner.width - banner.tail * 0.45; y: banner.height * 0.61 }
            PathLine { x: banner.width; y: banner.height * 0.22 }
        }
    }

    Rectangle {
        id: band
        x: banner.tail * 0.7
        width: banner.width - 2 * x
        height: banner.bandHeight
        radius: height * 0.28
        border.color: "white"
        border.width: Math.max(2, height * 0.05)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(banner.color, 1.15) }
            GradientStop { position: 1; color: banner.color }
        }

        Row {
            anchors.centerIn: parent
            spacing: band.height * 0.12
            Text {
                visible: banner.emoji !== ""
                text: banner.emoji
                font.family: Theme.emojiFont
                font.pixelSize: band.height * 0.55
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: banner.text
                color: banner.textColor
                style: Text.Outline
                styleColor: Qt.darker(banner.color, 1.6)
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: band.height * 0.58
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
