import QtQuick

// The end of a game: the scene dims, a trophy and a word of praise pop up
// with a shower of stars, and a big button offers another game. show()
// starts it (show("全部找到啦！") with other words); again() comes when the
// child wants to play on, and the celebration hides.
Item {
    id: celebration

    property string text: "你真棒！"
    property string emoji: "🏆"
    property string againLabel: "再玩一次"
    property bool shown: false

    signal again

    function show(words) {
        if (words !== undefined)
            text = words
        shown = true
        burst.start(text)
        // The praise of the program's feedback voices, when the pack has it.
        movie.playSound("Data/Sound/bguse/guoguan.mp3")
    }
    function hide() { shown = false }

    anchors.fill: parent
    visible: shown
    z: 100

    // Takes every tap, so nothing behind it plays on.
    MouseArea { anchors.fill: parent }
    // Dims beside the design frame too.
    Rectangle {
        x: -500; y: -500
        width: parent.width + 1000; height: parent.height + 1000
        color: "#40384f"
        opacity: 0.45
    }
    Panel {
        id: card
        width: 420; height: 300
        anchors.centerIn: parent
        radius: 36
        fillTop: "#fff9db"
        fill: Theme.paper
        border.color: "#ffd43b"
        border.width: 8
        scale: celebration.shown ? 1 : 0.3
        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutBack } }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: celebration.emoji
            font.family: Theme.emojiFont
            font.pixelSize: 96
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            text: celebration.text
            color: "#f76707"
            style: Text.Outline
            styleColor: "white"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 40
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        PictureButton {
            objectName: "again"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 184; width: 210; height: 100
            emoji: "🔄"
            label: celebration.againLabel
            color: Theme.right
            onClicked: {
                celebration.hide()
                celebration.again()
            }
        }
    }
    StarBurst {
        id: burst
        originX: celebration.width / 2
        originY: card.y + 80
        reach: 260
        text: ""
        emoji: ""
    }
}
