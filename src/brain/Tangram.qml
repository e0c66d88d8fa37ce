import QtQuick
import QtQuick.Shapes
import Lumikid.Movie

// Tangram: seven pieces lie in the tray; the child drags them onto the grey
// outline of a figure. A tap turns a piece by an eighth (the parallelogram
// turns over after four taps). A piece that lies close to its place, turned
// the right way, snaps in and stays. All seven in: the figure is done, and
// the next one waits. Twelve figures, from a house to the square.
Scene {
    id: game
    theme: "meadow"
    sunX: 0.94
    sunY: 0.1
    clouds: 2

    // One unit is the short side of a small triangle, in design pixels.
    readonly property real unit: 56
    readonly property real r2: Math.SQRT2
    // Each piece's corners before it turns, in units, its right angle or
    // first corner at 0,0.
    readonly property var shapes: ({
        L: [[0, 0], [2, 0], [0, 2]],
        M: [[0, 0], [Math.SQRT2, 0], [0, Math.SQRT2]],
        S: [[0, 0], [1, 0], [0, 1]],
        Q: [[0, 0], [1, 0], [1, 1], [0, 1]],
        P: [[0, 0], [1, 0], [2, 1], [1, 1]]
    })
    readonly property var kinds: ["L", "L", "M", "S", "S", "Q", "P"]
    readonly property var colours: ["#ff6b6b", "#4dabf7", "#ffd43b", "#69db7c", "#b197fc", "#ffa94d", "#f783ac"]
    // Where each piece waits in the tray (its centre, in design pixels).
    readonly property var tray: [[80, 182], [204, 182], [70, 312], [176, 300], [250, 300], [90, 412], [210, 412]]
    // The figures: each piece's kind, turn (0-7) and centre in units from the
    // figure's centre, as the figure wants it.
    readonly property var figures: [
        { name: "房子", pieces: [["L", 0, -0.3333, 0.6667], ["L", 4, 0.3333, 1.3333], ["M", 1, 0.0, -1.3333], ["S", 4, -1.3333, -0.3333], ["S", 6, 0.3333, -0.3333], ["Q", 0, -0.5, -0.5], ["P", 0, 1.0, -0.5]] },
        { name: "小鱼", pieces: [["L", 4, -0.6667, -0.6667], ["L", 2, -0.6667, 0.6667], ["M", 7, 1.6667, 0.0], ["S", 0, 0.3333, 0.3333], ["S", 4, 0.6667, 0.6667], ["Q", 0, 0.5, -0.5], ["P", 4, 1.0, -1.5]] },
        { name: "帆船", pieces: [["L", 4, -0.1667, -0.1667], ["L", 6, 1.1667, -0.1667], ["M", 5, -1.5, 0.8333], ["S", 0, 0.8333, 0.8333], ["S", 4, -0.8333, 1.1667], ["Q", 0, 0.0, 1.0], ["P", 4, 1.5, 1.0]] },
        { name: "火箭", pieces: [["L", 0, -0.3333, -0.8333], ["L", 4, 0.3333, -0.1667], ["M", 1, 0.0, -1.8333], ["S", 4, -1.3333, 0.1667], ["S", 6, 1.3333, 0.1667], ["Q", 0, -0.5, 1.0], ["P", 6, 0.5, 1.5]] },
        { name: "锤子", pieces: [["L", 0, -0.3333, -0.8333], ["L", 4, 0.3333, 0.8333], ["M", 1, 1.0, -0.8333], ["S", 0, -0.6667, 0.8333], ["S", 2, 1.6667, -1.1667], ["Q", 0, -1.5, -1.0], ["P", 4, 0.0, 0.0]] },
        { name: "帽子", pieces: [["L", 0, -0.3333, -0.8333], ["L", 4, -0.6667, 0.8333], ["M", 7, 0.6667, -0.5], ["S", 0, -1.6667, 0.8333], ["S", 6, 0.3333, 1.1667], ["Q", 0, 1.5, 1.0], ["P", 6, 0.5, 0.5]] },
        { name: "蜡烛", pieces: [["L", 0, -0.3333, -0.3333], ["L", 4, -0.6667, 1.3333], ["M", 1, 0.0, -1.3333], ["S", 4, 0.6667, -0.3333], ["S", 6, 0.3333, 1.6667], ["Q", 0, 0.5, 0.5], ["P", 0, 1.0, 1.5]] },
        { name: "长方形", pieces: [["L", 0, -1.3333, -0.3333], ["L", 2, 1.3333, -0.3333], ["M", 1, 0.0, -0.3333], ["S", 4, -1.3333, 0.6667], ["S", 6, 0.3333, 0.6667], ["Q", 0, -0.5, 0.5], ["P", 0, 1.0, 0.5]] },
        { name: "三角形", pieces: [["L", 0, -1.3333, 0.6667], ["L", 6, -1.3333, -0.6667], ["M", 1, 0.0, 0.6667], ["S", 4, -1.3333, 1.6667], ["S", 6, 0.3333, 1.6667], ["Q", 0, -0.5, 1.5], ["P", 0, 1.0, 1.5]] },
        { name: "梯形", pieces: [["L", 0, -0.3333, -0.3333], ["L", 4, -1.6667, 0.3333], ["M", 1, 1.0, -0.3333], ["S", 4, -0.3333, 0.6667], ["S", 6, 1.3333, 0.6667], ["Q", 0, 0.5, 0.5], ["P", 0, 2.0, 0.5]] },
        { name: "平行四边形", pieces: [["L", 0, 1.6667, -0.3333], ["L", 2, 0.3333, -0.3333], ["M", 1, -1.0, -0.3333], ["S", 4, -2.3333, 0.6667], ["S", 6, -0.6667, 0.6667], ["Q", 0, -1.5, 0.5], ["P", 0, 0.0, 0.5]] },
        { name: "正方形", pieces: [["L", 5, 0.0, -0.9428], ["L", 3, -0.9428, 0.0], ["M", 4, 0.9428, 0.9428], ["S", 7, 0.4714, 0.0], ["S", 1, -0.7071, 1.1785], ["Q", 1, 0.0, 0.7071], ["P", 7, 1.0607, -0.3536]] }
    ]
    readonly property point board: Qt.point(580, 292)

    property int figure: 0
    property var filled: []   // for each place of the figure, the piece in it or -1
    readonly property int placed: filled.filter(p => p >= 0).length
    property bool done: false

    // A piece's corners turned by `turn` eighths about its centre, in units
    // from the centre. The parallelogram turns over from turn 4 on (its
    // half turn looks the same, so four turns and a flip give all eight).
    function corners(kind, turn) {
        let points = shapes[kind]
        let steps = turn
        if (kind === "P") {
            steps = turn % 4
            if (turn >= 4)
                points = points.map(p => [-p[0], p[1]])
        }
        let cx = 0, cy = 0, area = 0
        for (let i = 0; i < points.length; ++i) {
            const a = points[i], b = points[(i + 1) % points.length]
            const c = a[0] * b[1] - b[0] * a[1]
            area += c; cx += (a[0] + b[0]) * c; cy += (a[1] + b[1]) * c
        }
        cx /= 3 * area; cy /= 3 * area
        const angle = steps * Math.PI / 4
        const cos = Math.cos(angle), sin = Math.sin(angle)
        return points.map(p => [(p[0] - cx) * cos - (p[1] - cy) * sin, (p[0] - cx) * sin + (p[1] - cy) * cos])
    }

    // Two turns of a kind look the same when their corners are the same.
    function looksAlike(kind, turnA, turnB) {
        const key = t => corners(kind, t).map(p => Math.round(p[0] * 100) + "," + Math.round(p[1] * 100)).sort().join(" ")
        return key(turnA) === key(turnB)
    }

    function placeCentre(place) {
        const p = figures[figure].pieces[place]
        return Qt.point(board.x + p[2] * unit, board.y + p[3] * unit)
    }

    function start(index) {
        figure = (index + figures.length) % figures.length
        filled = figures[figure].pieces.map(() => -1)
        done = false
        for (let i = 0; i < pieces.count; ++i)
            pieces.itemAt(i).reset()
    }

    // Where a dropped piece goes: into a free place of its kind near it,
    // turned the same way; -1 when there is none.
    function placeFor(index, centre, turn) {
        const kind = kinds[index]
        const places = figures[figure].pieces
        for (let i = 0; i < places.length; ++i) {
            if (filled[i] >= 0 || places[i][0] !== kind || !looksAlike(kind, turn, places[i][1]))
                continue
            const target = placeCentre(i)
            if (Math.hypot(target.x - centre.x, target.y - centre.y) < unit * 0.6)
                return i
        }
        return -1
    }

    // The piece goes into its place if it fits there; true when it did.
    function trySettle(piece) {
        const place = placeFor(piece.index, piece.centre, piece.turn)
        if (place < 0)
            return false
        const target = placeCentre(place)
        piece.x = target.x - piece.half
        piece.y = target.y - piece.half
        piece.settled = true
        const f = filled.slice()
        f[place] = piece.index
        filled = f
        movie.playSound("Data/Sound/bguse/ding.wav")
        if (placed === kinds.length) {
            done = true
            praise.start("拼好啦！")
            celebrate.restart()
        }
        return true
    }

    function finish() {
        celebrate.stop()
        celebration.show(figures[figure].name + "拼好啦！")
    }

    Timer { id: celebrate; interval: 1300; onTriggered: game.finish() }

    Component.onCompleted: {
        start(0)
        movie.playSound("Data/Sound/biaoti/qqb.mp3")
    }

    Stage {
        HomeButton {}
        TitleBanner {
            x: 196; y: 8; width: 390; height: 66
            text: "拼一拼：" + game.figures[game.figure].name
            color: "#7950f2"
        }
        PictureButton {
            objectName: "previous"
            x: 600; y: 6; width: 70; height: 92
            shape: "round"
            emoji: "⬅️"
            label: "上一个"
            color: "#4dabf7"
            onClicked: game.start(game.figure - 1)
        }
        PictureButton {
            objectName: "next"
            x: 680; y: 6; width: 70; height: 92
            shape: "round"
            emoji: "➡️"
            label: "下一个"
            color: "#4dabf7"
            onClicked: game.start(game.figure + 1)
        }
        PictureButton {
            objectName: "restart"
            x: 770; y: 6; width: 70; height: 92
            shape: "round"
            emoji: "🔄"
            label: "重来"
            color: "#69db7c"
            onClicked: game.start(game.figure)
        }

        // The tray, and the board with the figure's outline.
        Panel {
            x: 8; y: 104; width: 300; height: 366
            radius: 26
            fill: "#fff4e6"
            opacity: 0.8
            border.color: "white"
            border.width: 4
        }
        Panel {
            x: 318; y: 104; width: 526; height: 366
            radius: 26
            fill: Theme.paper
            opacity: 0.85
            border.color: "white"
            border.width: 4
        }
        Repeater {
            model: game.figures[game.figure].pieces
            Shape {
                id: place
                required property var modelData
                required property int index
                readonly property point centre: game.placeCentre(index)
                readonly property var points: game.corners(modelData[0], modelData[1])
                objectName: "place" + index
                x: centre.x; y: centre.y
                width: 1; height: 1
                ShapePath {
                    fillColor: "#868e96"
                    strokeColor: "#adb5bd"
                    strokeWidth: 1.5
                    joinStyle: ShapePath.MiterJoin
                    PathPolyline {
                        path: place.points.concat([place.points[0]]).map(p => Qt.point(p[0] * game.unit, p[1] * game.unit))
                    }
                }
            }
        }

        Repeater {
            id: pieces
            model: game.kinds.length
            Item {
                id: piece
                required property int index
                readonly property string kind: game.kinds[index]
                property int turn: 0
                property bool settled: false
                readonly property real half: game.unit * 2
                readonly property var points: game.corners(kind, turn)
                readonly property point centre: Qt.point(x + half, y + half)
                objectName: "piece" + index
                width: half * 2; height: half * 2
                z: hand.drag.active ? 10 : (settled ? 1 : 2)

                function reset() {
                    turn = 0
                    settled = false
                    x = game.tray[index][0] - half
                    y = game.tray[index][1] - half
                }

                Shape {
                    id: outline
                    anchors.fill: parent
                    containsMode: Shape.FillContains
                    ShapePath {
                        fillColor: game.colours[piece.index]
                        strokeColor: piece.settled ? "white" : Qt.darker(game.colours[piece.index], 1.3)
                        strokeWidth: 2
                        joinStyle: ShapePath.MiterJoin
                        PathPolyline {
                            path: piece.points.concat([piece.points[0]]).map(
                                      p => Qt.point(piece.half + p[0] * game.unit, piece.half + p[1] * game.unit))
                        }
                    }
                }
                MouseArea {
                    id: hand
                    anchors.fill: parent
                    containmentMask: outline
                    enabled: !piece.settled && !game.done
                    cursorShape: Qt.OpenHandCursor
                    drag.target: piece
                    drag.threshold: 6
                    onReleased: {
                        if (hand.drag.active)
                            game.trySettle(piece)
                    }
                    onClicked: {
                        piece.turn = (piece.turn + 1) % 8
                        // A piece turned where it lies may fit now.
                        game.trySettle(piece)
                    }
                }
            }
        }

        Text {
            x: 318; y: 440; width: 526
            horizontalAlignment: Text.AlignHCenter
            text: "拖一拖，点一下转一转"
            color: Theme.ink
            opacity: 0.7
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 20
        }

        StarBurst {
            id: praise
            originX: game.board.x
            originY: game.board.y
            reach: 230
        }

        Celebration {
            id: celebration
            againLabel: "下一个"
            onAgain: game.start(game.figure + 1)
        }
    }
}
