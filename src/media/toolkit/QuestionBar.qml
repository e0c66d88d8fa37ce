import QtQuick

// The question on show, on one line that shrinks its text to fit.
Panel {
    id: bar

    property string text
    property string emoji: "❓"

    radius: height / 2
    fill: "#fff9db"
    border.color: "#fab005"
    border.width: 3
    Text {
        objectName: "question"
        anchors.fill: parent
        anchors.leftMargin: bar.height * 0.4; anchors.rightMargin: bar.height * 0.4
        text: bar.emoji + " " + bar.text
        color: Theme.ink
        font.family: Theme.textFont
        font.bold: true
        font.pixelSize: Math.max(1, bar.height * 0.56)
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        verticalAlignment: Text.AlignVCenter
    }
}
