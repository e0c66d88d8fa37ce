import QtQuick
import Lumikid.Movie

// The word movie of one English word, shown by the memorizing window in its
// frame on the left: the word's picture bouncing in, the word in big letters
// and its meaning beneath. The window speaks the word; a press on the card
// says it again.
Item {
    id: card

    // The word's data, put in by the content build (tools/content/WordPack.h):
    // {"word", "chinese", "picture"}.
    readonly property var entry: (LESSON_DATA)

    Panel {
        anchors.fill: parent
        fill: "#fff4e6"
        fillTop: "#fffaf0"
    }

    Stage {
        designWidth: 315
        designHeight: 227

        Panel {
            x: 6; y: 6; width: 303; height: 215
            radius: 22
            fill: "#fff9db"
            fillTop: "#ffffff"
            border.color: "#ffa94d"
            border.width: 5
        }

        Image {
            id: picture
            x: 82; y: 14; width: 150; height: 150
            source: movie.url(card.entry.picture)
            fillMode: Image.PreserveAspectFit
            smooth: true
            transformOrigin: Item.Bottom
            scale: 0.4
            opacity: 0
        }

        Text {
            id: word
            x: 12; y: 160; width: 291; height: 40
            text: card.entry.word
            color: "#e8590c"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 36
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 0
        }

        Text {
            id: meaning
            x: 12; y: 198; width: 291; height: 20
            text: card.entry.chinese
            color: Theme.ink
            font.family: Theme.textFont
            font.pixelSize: 17
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 0
        }
    }

    // The picture hops in, then the word and its meaning appear, and the
    // picture nods now and then while the card is shown.
    SequentialAnimation {
        running: true
        ParallelAnimation {
            NumberAnimation { target: picture; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBack; easing.overshoot: 2 }
            NumberAnimation { target: picture; property: "opacity"; to: 1; duration: 200 }
        }
        NumberAnimation { target: word; property: "opacity"; to: 1; duration: 250 }
        NumberAnimation { target: meaning; property: "opacity"; to: 1; duration: 250 }
    }
    SequentialAnimation {
        running: card.visible
        loops: 3
        PauseAnimation { duration: 2200 }
        NumberAnimation { target: picture; property: "rotation"; to: -6; duration: 180; easing.type: Easing.InOutQuad }
        NumberAnimation { target: picture; property: "rotation"; to: 6; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: picture; property: "rotation"; to: 0; duration: 180; easing.type: Easing.InOutQuad }
    }
}
