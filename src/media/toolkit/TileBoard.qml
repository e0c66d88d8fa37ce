import QtQuick

// The tiles of a menu: a big picture button for each [command, emoji,
// caption] of `tiles`, `rows` of them in each row (every row centred), the
// tiles taking turns to nudge while the movie is awake so that a child sees
// what can be tapped. A tile draws `pictures[command]` too, a Component that
// fills the tile's picture area and can read `parent.tileColor` and
// `parent.tileCommand`.
Item {
    id: board

    property var tiles: []
    property var rows: [tiles.length]
    property real gap: 10
    // The tiles' colours in order; where there are none, the theme's tile
    // colours from `firstColour` on.
    property var colours: []
    property int firstColour: 0
    property var pictures: ({})
    property int nudgeInterval: 1600

    readonly property int widest: Math.max.apply(null, rows)
    readonly property real tileWidth: (width - (widest - 1) * gap) / widest
    readonly property real tileHeight: (height - (rows.length - 1) * gap) / rows.length

    // Row and column of the tile at an index.
    function place(index) {
        let row = 0
        while (row < rows.length - 1 && index >= rows[row]) {
            index -= rows[row]
            ++row
        }
        return { row: row, column: index }
    }

    Timer {
        property int next: 0
        interval: board.nudgeInterval
        repeat: true
        running: movie.awake && buttons.count > 0
        onTriggered: {
            buttons.itemAt(next).nudge()
            next = (next + 1) % buttons.count
        }
    }

    Repeater {
        id: buttons
        model: board.tiles
        PictureButton {
            id: tile
            required property var modelData
            required property int index
            readonly property var spot: board.place(index)
            readonly property int inRow: board.rows[spot.row]
            x: (board.width - inRow * board.tileWidth - (inRow - 1) * board.gap) / 2
               + spot.column * (board.tileWidth + board.gap)
            y: spot.row * (board.tileHeight + board.gap)
            width: board.tileWidth
            height: board.tileHeight
            command: modelData[0]
            emoji: modelData[1]
            label: modelData[2]
            color: index < board.colours.length ? board.colours[index] : Theme.tile(board.firstColour + index)

            // The drawing's parent: the picture area, which it fills as it likes.
            Item {
                readonly property color tileColor: tile.color
                readonly property string tileCommand: tile.command
                anchors.fill: parent
                Repeater {
                    model: board.pictures[tile.command] ? 1 : 0
                    delegate: board.pictures[tile.command] ?? null
                }
            }
        }
    }
}
