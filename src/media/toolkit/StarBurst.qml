import QtQuick

// Praise: stars fly out from a point while a word of praise pops up.
// start() plays it (start("好！") with other words); it takes no clicks and
// hides when done.
Item {
    id: burst

    property string text: "真棒！"
    property string emoji: "🌟"
    property int stars: 14
    // Where the stars start, in the item's coordinates.
    property real originX: width / 2
    property real originY: height / 2
    property real reach: Math.min(width, height) * 0.45
    property int duration: 1400
    readonly property alias running: play.running

    signal done

    function start(words) {
        if (words !== undefined)
            text = words
        play.restart()
    }

    anchors.fill: parent
    visible: play.running
    property real progress: 0

    Repeater {
        model: burst.stars
        Text {
            required property int index
            readonly property real angle: index * 2 * Math.PI / burst.stars + (index % 2) * 0.2
            readonly property real distance: burst.reach * (0.6 + 0.4 * ((index * 7) % 5) / 4)
            text: "★"
            color: ["#ffd43b", "#ff8787", "#74c0fc", "#8ce99a", "#e599f7"][index % 5]
            style: Text.Outline
            styleColor: "white"
            font.family: Theme.textFont
            font.pixelSize: burst.reach * (0.16 + 0.06 * (index % 3))
            x: burst.originX + Math.cos(angle) * distance * burst.progress - width / 2
            y: burst.originY + Math.sin(angle) * distance * burst.progress - height / 2
            rotation: burst.progress * 240 * (index % 2 ? 1 : -1)
            opacity: 1 - burst.progress * burst.progress
            scale: 0.4 + burst.progress
        }
    }

    Column {
        id: praise
        x: burst.originX - width / 2
        y: burst.originY - height / 2
        scale: 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: burst.emoji !== ""
            text: burst.emoji
            font.family: Theme.emojiFont
            font.pixelSize: burst.reach * 0.45
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: burst.text !== ""
            text: burst.text
            color: "#ff6b6b"
            style: Text.Outline
            styleColor: "white"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: burst.reach * 0.3
        }
    }

    SequentialAnimation {
        id: play
        ScriptAction { script: { burst.progress = 0; praise.scale = 0 } }
        ParallelAnimation {
            NumberAnimation { target: burst; property: "progress"; from: 0; to: 1; duration: burst.duration; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: praise; property: "scale"; to: 1.15; duration: 260; easing.type: Easing.OutBack }
                NumberAnimation { target: praise; property: "scale"; to: 1; duration: 160 }
                PauseAnimation { duration: Math.max(0, burst.duration - 620) }
                NumberAnimation { target: praise; property: "scale"; to: 0; duration: 200 }
            }
        }
        ScriptAction { script: burst.done() }
    }
}
