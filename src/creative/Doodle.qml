import QtQuick
import QtQuick.Shapes
import Lumikid.Movie

// The doodle board: a sheet of paper on an easel in a meadow, the paints on
// the right, the stamps along the bottom, the home, save, undo and clear
// buttons on the left. Everything drawn is kept as a list of actions (lines,
// stamps, clearings) in design units, so that the board repaints at any
// size and "undo" takes back even a clearing: nothing is lost by a wrong tap.
//
// To the host: "btnsave"; "btnexit", with "unsaved" when the drawing changed
// since it was last kept; "str_paper", the paper's rectangle in the movie
// ("x,y,width,height"), where the host takes the drawing from. From the
// host: "str_saved" ("1" kept, "0" not), then frame 1.
Scene {
    id: board
    theme: "meadow"
    sun: false
    clouds: 2
    horizon: 0.55

    readonly property var paints: ["#e03131", "#f76707", "#fcc419", "#37b24d", "#1c7ed6",
                                   "#7048e8", "#e64980", "#845ef7", "#795548", "#212529"]
    readonly property var stamps: ["⭐", "🌸", "🐱", "🦋", "❤️", "🌈", "🚗", "🐟"]
    readonly property var sizes: [6, 14, 28]

    property string tool: "brush"     // "brush", "eraser" or "stamp"
    property color paint: paints[4]
    property int size: sizes[1]
    property string stamp: stamps[0]

    property var actions: []          // {kind: "line"|"stamp"|"clear", ...}
    property int changes: 0           // every drawing, undo and clearing
    property int keptAt: 0            // changes when the drawing was last kept
    readonly property bool unsaved: changes !== keptAt && hasDrawing()

    function hasDrawing() {
        return actions.length > 0 && actions[actions.length - 1].kind !== "clear"
    }
    // What shows: the actions after the last clearing.
    readonly property var shown: {
        let first = 0
        for (let i = actions.length - 1; i >= 0; --i)
            if (actions[i].kind === "clear") { first = i + 1; break }
        return actions.slice(first)
    }
    function act(action) {
        actions = actions.concat([action])
        changes += 1
    }
    function undo() {
        if (actions.length === 0)
            return
        actions = actions.slice(0, -1)
        changes += 1
    }
    function clearAll() {
        if (hasDrawing())
            act({ kind: "clear" })
    }
    // Kept up to date, so that the host always knows where the drawing is.
    readonly property string paperRect: [Math.round(paper.x), Math.round(paper.y),
                                         Math.floor(paper.width), Math.floor(paper.height)].join(",")
    onPaperRectChanged: movie.setVar("str_paper", paperRect)
    Component.onCompleted: movie.setVar("str_paper", paperRect)

    Connections {
        target: movie
        function onFrameCalled(target, frame) {
            if (frame !== 1)
                return
            if (movie.get("str_saved") === "1") {
                board.keptAt = board.changes
                praise.start("保存好了！")
            } else {
                saveShake.restart()
            }
        }
    }

    Stage {
        id: stage

        HomeButton {
            x: 10; y: 8; width: 76; height: 96
            onPressedChanged: if (pressed) args = board.unsaved ? "unsaved" : ""
        }
        PictureButton {
            id: saveButton
            x: 8; y: 112; width: 80; height: 110
            command: "btnsave"
            emoji: "💾"
            label: "保存"
            color: "#40c057"
            SequentialAnimation on rotation {
                id: saveShake
                running: false
                NumberAnimation { to: -10; duration: 80 }
                NumberAnimation { to: 10; duration: 120 }
                NumberAnimation { to: 0; duration: 80 }
            }
        }
        PictureButton {
            objectName: "btnundo"
            x: 8; y: 232; width: 80; height: 110
            emoji: "↩️"
            label: "退一步"
            color: "#4dabf7"
            // Pale while there is nothing to take back; a tap still says its name.
            opacity: board.actions.length > 0 ? 1 : 0.45
            onClicked: board.undo()
        }
        PictureButton {
            objectName: "btnclear"
            x: 8; y: 352; width: 80; height: 110
            emoji: "🧻"
            label: "擦干净"
            color: "#ffa94d"
            opacity: board.hasDrawing() ? 1 : 0.45
            onClicked: board.clearAll()
        }

        // The easel's paper; the canvas lies over it in screen pixels.
        Panel {
            id: sheet
            x: 100; y: 10; width: 600; height: 372
            radius: 10
            fill: "white"
            border.color: "#c4a484"
            border.width: 6
        }

        // Paints, two columns of five, then the brush sizes and the eraser.
        Grid {
            x: 712; y: 12
            columns: 2
            spacing: 8
            Repeater {
                model: board.paints
                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "paint" + index
                    width: 56; height: 56; radius: 28
                    color: modelData
                    border.color: "white"
                    border.width: board.tool === "brush" && board.paint === color ? 7 : 3
                    scale: board.tool === "brush" && board.paint === color ? 1.12 : 1
                    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { board.paint = parent.color; board.tool = "brush" }
                    }
                }
            }
        }
        Row {
            x: 712; y: 336
            spacing: 8
            Repeater {
                model: board.sizes
                Panel {
                    required property var modelData
                    required property int index
                    objectName: "size" + index
                    width: 36; height: 48; radius: 10
                    fill: board.size === modelData ? "#fff3bf" : "#ffffffcc"
                    border.color: "#c4a484"; border.width: 2
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(28, modelData); height: width; radius: width / 2
                        color: board.tool === "eraser" ? "#adb5bd" : board.paint
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { board.size = parent.modelData; if (board.tool === "stamp") board.tool = "brush" }
                    }
                }
            }
        }
        PictureButton {
            objectName: "btneraser"
            x: 724; y: 390; width: 100; height: 84
            emoji: "🧽"
            label: "橡皮"
            color: board.tool === "eraser" ? "#f59f00" : "#adb5bd"
            onClicked: board.tool = "eraser"
        }

        // The stamps along the bottom.
        Row {
            x: 100; y: 392
            spacing: 6
            Repeater {
                model: board.stamps
                Panel {
                    required property var modelData
                    required property int index
                    objectName: "stamp" + index
                    width: 69; height: 80; radius: 14
                    fill: board.tool === "stamp" && board.stamp === modelData ? "#fff3bf" : "#ffffffd0"
                    border.color: "#c4a484"; border.width: board.tool === "stamp" && board.stamp === modelData ? 4 : 2
                    scale: board.tool === "stamp" && board.stamp === modelData ? 1.08 : 1
                    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        font.family: Theme.emojiFont
                        font.pixelSize: 46
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { board.stamp = parent.modelData; board.tool = "stamp" }
                    }
                }
            }
        }
    }

    // The drawing itself, in screen pixels over the sheet (inside its frame):
    // a shape for each line, a picture for each stamp, in design units.
    Item {
        id: paper
        objectName: "paper"
        readonly property real unit: stage.scaleFactor
        readonly property real inset: 6
        x: stage.frame.x + (sheet.x + inset) * unit
        y: stage.frame.y + (sheet.y + inset) * unit
        width: Math.max(1, (sheet.width - 2 * inset) * unit)
        height: Math.max(1, (sheet.height - 2 * inset) * unit)
        clip: true

        // A line's points in screen pixels; one point draws a dot.
        function polyline(points) {
            let line = []
            for (let i = 0; i + 1 < points.length; i += 2)
                line.push(Qt.point(points[i] * unit, points[i + 1] * unit))
            if (line.length === 1)
                line.push(Qt.point(line[0].x + 0.01, line[0].y))
            return line
        }

        Repeater {
            model: board.shown
            Item {
                required property var modelData
                anchors.fill: parent
                Shape {
                    visible: modelData.kind === "line"
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: modelData.colour || "transparent"
                        strokeWidth: (modelData.size || 1) * paper.unit
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin
                        PathPolyline { path: modelData.kind === "line" ? paper.polyline(modelData.points) : [] }
                    }
                }
                Text {
                    visible: modelData.kind === "stamp"
                    text: modelData.emoji || ""
                    x: (modelData.x || 0) * paper.unit - width / 2
                    y: (modelData.y || 0) * paper.unit - height / 2
                    font.family: Theme.emojiFont
                    font.pixelSize: Math.max(1, (modelData.size || 1) * paper.unit)
                }
            }
        }
        // The line being drawn.
        Shape {
            anchors.fill: parent
            visible: area.line !== null
            ShapePath {
                strokeColor: area.line ? area.line.colour : "transparent"
                strokeWidth: (area.line ? area.line.size : 1) * paper.unit
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: paper.polyline(area.points) }
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            property var line: null
            property var points: []
            function at(mouse) { return [mouse.x / paper.unit, mouse.y / paper.unit] }
            onPressed: (mouse) => {
                const p = at(mouse)
                if (board.tool === "stamp") {
                    board.act({ kind: "stamp", emoji: board.stamp, x: p[0], y: p[1], size: 60 })
                    return
                }
                line = { kind: "line", colour: board.tool === "eraser" ? "#ffffff" : board.paint.toString(),
                         size: board.tool === "eraser" ? board.size * 2 : board.size }
                points = p
            }
            onPositionChanged: (mouse) => {
                if (line)
                    points = points.concat(at(mouse))
            }
            onReleased: {
                if (!line)
                    return
                board.act({ kind: "line", colour: line.colour, size: line.size, points: points })
                line = null
                points = []
            }
        }
    }

    StarBurst {
        id: praise
        emoji: "🖼️"
    }
}
