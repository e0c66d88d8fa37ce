pragma Singleton
import QtQuick

// Fonts and colours that every movie shares.
QtObject {
    readonly property string textFont: "Noto Sans CJK SC"
    readonly property string emojiFont: "Noto Color Emoji"

    readonly property real designWidth: 854
    readonly property real designHeight: 480

    readonly property color ink: "#40384f"
    readonly property color paper: "#fffaf0"
    readonly property color right: "#40c057"
    readonly property color wrong: "#fa5252"

    // Bright but soft tile colours, in the order buttons usually take them.
    readonly property var tiles: ["#ff8787", "#ffa94d", "#fcc419", "#69db7c", "#38d9a9",
                                  "#4dabf7", "#9775fa", "#f783ac", "#a9e34b", "#66d9e8"]

    function tile(index) {
        return tiles[((index % tiles.length) + tiles.length) % tiles.length]
    }
}
