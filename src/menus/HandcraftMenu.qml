import QtQuick
import QtQuick.Shapes
import Lumikid.Movie

// The handcraft corner: six big cards in two rows of three under a garland
// of paper flags, with a kite in a peach spring sky.
Scene {
    id: menu
    theme: "meadow"
    sun: false
    clouds: 0

    // A warm peach sky of its own over the meadow's blue one, so that this
    // corner feels different from the others.
    Rectangle {
        width: parent.width
        height: parent.height * 0.62
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffc9a0" }
            GradientStop { position: 0.75; color: "#fff0dc" }
            GradientStop { position: 1; color: "#00fff0dc" }
        }
    }
    Repeater {
        model: [[0.04, 0.2, 0.16], [0.72, 0.26, 0.12], [0.86, 0.44, 0.18]]
        Cloud {
            required property var modelData
            x: menu.width * modelData[0]
            y: menu.height * modelData[1]
            width: Math.min(menu.width, menu.height) * modelData[2] * 1.6
            opacity: 0.9
        }
    }

    Stage {
        // A garland of paper flags across the top.
        Shape {
            id: garland
            width: 854; height: 60
            ShapePath {
                strokeColor: "#a0522d"; strokeWidth: 2; fillColor: "transparent"
                startX: 0; startY: 4
                PathQuad { x: 854; y: 4; controlX: 427; controlY: 44 }
            }
        }
        Repeater {
            model: 17
            Shape {
                required property int index
                // Along the string: y of the quadratic at this x.
                readonly property real t: (index + 0.5) / 17
                x: t * 854 - 13
                y: 4 + 2 * t * (1 - t) * 40 - 1
                width: 26; height: 30
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: Theme.tile(index)
                    startX: 0; startY: 0
                    PathLine { x: 26; y: 0 }
                    PathLine { x: 13; y: 30 }
                    PathLine { x: 0; y: 0 }
                }
            }
        }

        HomeButton {
            x: 14; y: 14; width: 70; height: 92
        }

        TitleBanner {
            x: 232; y: 30; width: 390; height: 72
            text: "我是巧巧手"
            emoji: "✂️"
            color: "#f06595"
        }

        Text {
            x: 700; y: 44
            text: "🪁"
            font.family: Theme.emojiFont
            font.pixelSize: 52
        }

        TileBoard {
            x: 40; y: 116; width: 774; height: 352
            rows: [3, 3]
            gap: 14
            tiles: [
                ["xsty",  "🖍️", "小手涂鸦"],
                ["qwts",  "🎨", "趣味填色"],
                ["bzyzb", "🎀", "布置与装扮"],
                ["gwxzz", "",   "跟我学折纸"],
                ["kllx",  "",   "快乐连线"],
                ["yqzsg", "✂️", "一起做手工"]
            ]
            colours: ["#ff8787", "#fcc419", "#f783ac", "#4dabf7", "#69db7c", "#9775fa"]
            pictures: ({ "gwxzz": boatPicture, "kllx": dotsPicture })
        }

        // Folding: a paper boat.
        Component {
            id: boatPicture
            Shape {
                id: boat
                readonly property real s: Math.min(parent.width, parent.height)
                x: (parent.width - s) / 2
                y: (parent.height - s) / 2
                width: s; height: s
                ShapePath {
                    fillColor: "#fffaf0"; strokeColor: "#adb5bd"; strokeWidth: 1.5
                    startX: 0.5 * boat.s; startY: 0.08 * boat.s
                    PathLine { x: 0.78 * boat.s; y: 0.56 * boat.s }
                    PathLine { x: 0.22 * boat.s; y: 0.56 * boat.s }
                    PathLine { x: 0.5 * boat.s; y: 0.08 * boat.s }
                }
                ShapePath {
                    fillColor: "#ffffff"; strokeColor: "#adb5bd"; strokeWidth: 1.5
                    startX: 0.02 * boat.s; startY: 0.56 * boat.s
                    PathLine { x: 0.98 * boat.s; y: 0.56 * boat.s }
                    PathLine { x: 0.78 * boat.s; y: 0.86 * boat.s }
                    PathLine { x: 0.22 * boat.s; y: 0.86 * boat.s }
                    PathLine { x: 0.02 * boat.s; y: 0.56 * boat.s }
                }
            }
        }

        // Joining dots: a pencil line through four dots.
        Component {
            id: dotsPicture
            Shape {
                id: dots
                readonly property real s: Math.min(parent.width, parent.height)
                readonly property var points: [[0.12, 0.7], [0.38, 0.2], [0.62, 0.75], [0.88, 0.25]]
                x: (parent.width - s) / 2
                y: (parent.height - s) / 2
                width: s; height: s
                ShapePath {
                    fillColor: "transparent"; strokeColor: "white"; strokeWidth: Math.max(1, dots.s * 0.05)
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [1.5, 1.2]
                    capStyle: ShapePath.RoundCap
                    PathPolyline { path: dots.points.map(p => Qt.point(p[0] * dots.s, p[1] * dots.s)) }
                }
                Repeater {
                    model: dots.points
                    Rectangle {
                        required property var modelData
                        required property int index
                        width: dots.s * 0.16; height: width; radius: width / 2
                        x: modelData[0] * dots.s - width / 2
                        y: modelData[1] * dots.s - height / 2
                        color: ["#e03131", "#f59f00", "#1971c2", "#7048e8"][index]
                        border.color: "white"; border.width: Math.max(1, width * 0.15)
                    }
                }
            }
        }
    }
}
