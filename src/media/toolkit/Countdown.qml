import QtQuick
import QtQuick.Shapes

// A ring that empties as the seconds run out, with the seconds left in it.
// start(n) counts down from n; finished() comes at zero.
Item {
    id: countdown

    property int remaining: 0
    property int total: 0
    property color color: Theme.tile(1)
    readonly property alias running: ticker.running

    signal finished

    implicitWidth: 72
    implicitHeight: 72

    function start(seconds) {
        total = Math.max(0, seconds)
        remaining = total
        ticker.restart()
    }
    function stop() { ticker.stop() }

    Timer {
        id: ticker
        interval: 1000
        repeat: true
        onTriggered: {
            countdown.remaining = Math.max(0, countdown.remaining - 1)
            if (countdown.remaining === 0) {
                ticker.stop()
                countdown.finished()
            }
        }
    }

    readonly property real size: Math.min(width, height)
    readonly property real ring: size * 0.12

    Rectangle {
        anchors.centerIn: parent
        width: countdown.size; height: width; radius: width / 2
        color: Theme.paper
        border.color: Qt.lighter(countdown.color, 1.35)
        border.width: countdown.ring
    }
    Shape {
        anchors.centerIn: parent
        width: countdown.size; height: width
        ShapePath {
            strokeColor: countdown.remaining <= 3 && countdown.total > 3 ? Theme.wrong : countdown.color
            strokeWidth: countdown.ring
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: countdown.size / 2; centerY: countdown.size / 2
                radiusX: (countdown.size - countdown.ring) / 2; radiusY: radiusX
                startAngle: -90
                sweepAngle: countdown.total > 0 ? 360 * countdown.remaining / countdown.total : 0
            }
        }
    }
    Text {
        anchors.centerIn: parent
        text: countdown.remaining
        color: Theme.ink
        font.family: Theme.textFont
        font.bold: true
        font.pixelSize: countdown.size * 0.42
    }
}
