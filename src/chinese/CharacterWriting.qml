import QtQuick
import Lumikid.Movie

// One character written stroke by stroke in a practice grid (田字格), in the
// order it is written, then shown whole. Each stroke is painted along its
// middle line, inside its own outline, the way a brush would go. Playing
// the movie again (the host's Play after a click) writes it once more. A
// character without stroke data shows whole at once.
//
// The content tool puts the character's data in place of the token below:
// {"character": "人", "strokes": [SVG outlines], "medians": [[[x, y], ...]]}
// in the 1024-unit square of the stroke data, whose y axis points up from a
// baseline 900 units below the top.
Item {
    id: root
    readonly property var glyph: CHARACTER_DATA
    readonly property int strokeCount: glyph.strokes.length
    readonly property bool animated: strokeCount > 0 && strokeCount === glyph.medians.length
    // Strokes fully written; the one after them is being written.
    property int strokesDone: animated ? 0 : strokeCount
    // How far along the stroke being written, 0 to 1.
    property real strokeProgress: 0
    readonly property bool finished: strokesDone >= strokeCount
    property bool pausing: false

    // Brush speed in stroke-data units per second, and the rest between
    // strokes.
    readonly property real speed: 1500
    readonly property int restMs: 220
    readonly property var lengths: medianLengths()

    function medianLengths() {
        const result = []
        for (const median of glyph.medians) {
            let length = 0
            for (let i = 1; i < median.length; ++i)
                length += Math.hypot(median[i][0] - median[i - 1][0], median[i][1] - median[i - 1][1])
            result.push(Math.max(length, 1))
        }
        return result
    }

    // The brush goes down at once, so that a click shows writing straight
    // away.
    function write() {
        if (!animated)
            return
        strokesDone = 0
        strokeProgress = 0
        pausing = false
        brush.restart()
        advance(brush.interval)
    }

    function advance(ms) {
        if (finished) {
            stopWriting()
            return
        }
        if (pausing) {
            pausing = false
            return
        }
        strokeProgress += ms * speed / 1000 / lengths[strokesDone]
        if (strokeProgress >= 1) {
            strokesDone += 1
            strokeProgress = 0
            pausing = true
        }
        canvas.requestPaint()
        if (finished)
            stopWriting()
    }

    // Written: the movie stops, so that playing it again writes it again.
    function stopWriting() {
        brush.stop()
        pausing = false
        movie.stop()
    }

    Connections {
        target: movie
        function onPlayingChanged() {
            if (movie.playing)
                root.write()
        }
    }
    Component.onCompleted: if (movie.playing) write()

    Timer {
        id: brush
        objectName: "brush"
        interval: 30
        repeat: true
        onTriggered: root.advance(root.pausing ? root.restMs : interval)
    }

    // The practice grid: a square with its middle lines and diagonals dashed.
    Panel {
        anchors.fill: parent
        radius: 4
        fill: "#fffdf7"
        border.color: "#ff8787"
        border.width: Math.max(1.5, width * 0.015)
    }
    Repeater {
        model: 12
        Rectangle {
            required property int index
            readonly property bool across: index < 6
            readonly property real step: (index % 6) * 2 + 1
            x: across ? root.width * step / 12 - width / 2 : root.width / 2 - width / 2
            y: across ? root.height / 2 - height / 2 : root.height * step / 12 - height / 2
            width: across ? root.width / 24 : Math.max(1, root.width * 0.006)
            height: across ? Math.max(1, root.height * 0.006) : root.height / 24
            color: "#f4a8a0"
        }
    }

    Canvas {
        id: canvas
        objectName: "writer"
        anchors.fill: parent
        anchors.margins: parent.width * 0.04
        renderTarget: Canvas.Image
        onAvailableChanged: if (available) requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const s = width / 1024
            ctx.setTransform(s, 0, 0, -s, 0, 900 * s)
            for (let i = 0; i < root.strokeCount; ++i) {
                ctx.fillStyle = i < root.strokesDone ? Theme.ink : "#e6e0ec"
                ctx.path = root.glyph.strokes[i]
                ctx.fill()
            }
            if (root.finished)
                return
            // The stroke being written: a wide brush along its middle line,
            // clipped to its outline.
            const median = root.glyph.medians[root.strokesDone]
            let left = root.strokeProgress * root.lengths[root.strokesDone]
            ctx.save()
            ctx.path = root.glyph.strokes[root.strokesDone]
            ctx.clip()
            ctx.beginPath()
            ctx.moveTo(median[0][0], median[0][1])
            for (let i = 1; i < median.length && left > 0; ++i) {
                const dx = median[i][0] - median[i - 1][0]
                const dy = median[i][1] - median[i - 1][1]
                const piece = Math.hypot(dx, dy)
                const part = Math.min(1, left / Math.max(piece, 1))
                ctx.lineTo(median[i - 1][0] + dx * part, median[i - 1][1] + dy * part)
                left -= piece
            }
            ctx.lineWidth = 150
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = "#e8590c"
            ctx.stroke()
            ctx.restore()
        }
    }

    // Without stroke data the character itself, whole.
    Text {
        objectName: "whole"
        visible: !root.animated
        anchors.fill: parent
        text: root.glyph.character
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.textFont
        font.pixelSize: height * 0.78
        color: Theme.ink
    }

    // The host's small print (str_banquan), kept out of the child's way.
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: movie.vars.str_banquan || ""
        font.pixelSize: Math.max(6, parent.height * 0.05)
        color: "#c0b8c8"
    }
}
