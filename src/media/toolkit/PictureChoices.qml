import QtQuick

// A question's picture with four choices A to D, answered with one tap: the
// key's tile sends rightCommand, another wrongCommand and shows the right
// one. Without a picture the tiles take the width. ask() clears the marks
// for the next question; `answeredRight` lets the movie praise.
Item {
    id: board

    property string picture     // a movie-form path or a URL; "" for none
    property var choices: []    // four texts
    property string key         // "a" to "d", any case
    property string rightCommand: "btnright"
    property string wrongCommand: "btn_wrong"
    property bool answered: false
    readonly property int rightIndex: ["a", "b", "c", "d"].indexOf(key.trim().toLowerCase())
    readonly property bool pictured: picture !== ""

    signal answeredRight
    signal answeredWrong

    function ask() {
        answered = false
        for (let i = 0; i < tiles.count; ++i)
            tiles.itemAt(i).clear()
    }

    function choose(tile, index) {
        if (answered || rightIndex < 0)
            return
        answered = true
        if (index === rightIndex) {
            tile.showRight()
            answeredRight()
        } else {
            tile.showWrong()
            const right = tiles.itemAt(rightIndex)
            if (right)
                right.showRight()
            answeredWrong()
        }
    }

    Panel {
        visible: board.pictured
        x: 0; y: 0
        width: board.width * 0.64; height: board.height
        radius: 24
        fill: "white"
        border.color: "#69db7c"
        border.width: 5
        Image {
            objectName: "questionPicture"
            anchors.fill: parent
            anchors.margins: 10
            source: board.picture === "" ? "" : movie.url(board.picture)
            fillMode: Image.PreserveAspectFit
            asynchronous: false
        }
    }

    Item {
        id: tileArea
        readonly property real startX: board.pictured ? board.width * 0.67 : 0
        readonly property real across: board.pictured ? board.width - startX : board.width
        readonly property int columns: board.pictured ? 2 : 4
        readonly property real gap: 14
        readonly property real side: Math.min((across - gap * (columns - 1)) / columns,
                                              board.pictured ? (board.height - gap) / 2 : board.height * 0.6)
        Repeater {
            id: tiles
            // No tiles before a question.
            model: board.choices.some(choice => choice !== "") ? board.choices : []
            AnswerTile {
                id: tile
                required property string modelData
                required property int index
                objectName: "answer" + index
                x: tileArea.startX + (index % tileArea.columns) * (tileArea.side + tileArea.gap)
                   + (tileArea.across - tileArea.columns * tileArea.side - (tileArea.columns - 1) * tileArea.gap) / 2
                y: board.pictured ? Math.floor(index / 2) * (tileArea.side + tileArea.gap)
                                  : (board.height - tileArea.side) / 2
                width: tileArea.side; height: tileArea.side
                text: modelData
                color: Theme.tile(index + 1)
                command: board.answered || board.rightIndex < 0 ? ""
                       : index === board.rightIndex ? board.rightCommand : board.wrongCommand
                onChosen: board.choose(tile, index)
            }
        }
    }
}
