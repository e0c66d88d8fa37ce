import QtQuick
import QtQuick.Shapes

// A painted backdrop: sky, sun or moon, drifting clouds and rolling hills.
// It fills its parent (not the design frame), so that no black bars show
// around the stage.
Item {
    id: scene

    // "meadow", "sunset", "night", "sea" or "candy".
    property string theme: "meadow"
    // Where the hills begin, as a part of the height.
    property real horizon: 0.7
    property bool sun: true
    // Where the sun or moon stands, as parts of the width and height.
    property real sunX: 0.84
    property real sunY: 0.16
    property int clouds: 3
    // On land by day only.
    property bool flowers: true
    property bool animated: true
    readonly property var colors: themes[theme] || themes.meadow

    readonly property var themes: ({
        meadow: { skyTop: "#7cc8f8", skyBottom: "#e4f6ff", far: "#b5e3a6", middle: "#8fd17e",
                  near: "#63b95b", light: "#ffd43b", glow: "#fff3bf", cloud: "#ffffff", moon: false },
        sunset: { skyTop: "#ff9a8b", skyBottom: "#ffe3b3", far: "#f3b7c9", middle: "#d99ac5",
                  near: "#b57fbf", light: "#ff922b", glow: "#ffe8cc", cloud: "#fff4e6", moon: false },
        night:  { skyTop: "#1d2b64", skyBottom: "#4a5fa8", far: "#3a6b7e", middle: "#2d5a5f",
                  near: "#234a45", light: "#fff3b0", glow: "#4a5fa8", cloud: "#8c9ed9", moon: true },
        sea:    { skyTop: "#6fd3f7", skyBottom: "#e6fbff", far: "#9be3f5", middle: "#4fc3f7",
                  near: "#1fa2e0", light: "#ffd43b", glow: "#fff3bf", cloud: "#ffffff", moon: false },
        candy:  { skyTop: "#f3b8e8", skyBottom: "#fff0fa", far: "#d8c8fa", middle: "#b9a3f5",
                  near: "#9c84ec", light: "#ffe066", glow: "#fff9db", cloud: "#ffffff", moon: false }
    })

    // Fills its parent unless the host sizes it (as a movie's root item).
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // 0 to 1 and round again in 200 s: drives the clouds, the sun's rays and
    // the twinkling. Ten small steps a second keep the software renderer
    // mostly idle, where an animation would repaint at the display's rate;
    // and the sky stands still while the movie is off screen or the child
    // has left the program alone (movie.awake).
    property real drift: 0
    Timer {
        interval: 100
        repeat: true
        running: scene.animated && scene.visible && movie.awake
        onTriggered: scene.drift = (scene.drift + interval / 200000) % 1
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: scene.colors.skyTop }
            GradientStop { position: scene.horizon; color: scene.colors.skyBottom }
        }
    }

    // Stars at night.
    Repeater {
        model: scene.colors.moon ? 14 : 0
        Rectangle {
            required property int index
            readonly property real size: Math.max(2, Math.min(scene.width, scene.height) * (0.006 + (index % 3) * 0.003))
            x: scene.width * ((index * 0.137 + 0.05) % 1)
            y: scene.height * scene.horizon * ((index * 0.311 + 0.04) % 0.8)
            width: size; height: size; radius: size / 2
            color: "#fff9db"
            opacity: 0.55 + 0.45 * Math.abs(Math.sin((scene.drift * 40 + index) * Math.PI / 2))
        }
    }

    // The sun, with slowly turning rays, or the moon.
    Item {
        id: light
        visible: scene.sun
        readonly property real size: Math.min(scene.width, scene.height) * 0.17
        width: size; height: size
        x: scene.width * scene.sunX - size / 2
        y: scene.height * scene.sunY - size / 2

        Item {
            anchors.fill: parent
            visible: !scene.colors.moon
            rotation: scene.drift * 360 * 6
            Repeater {
                model: 12
                Panel {
                    required property int index
                    width: light.size * 0.09
                    height: light.size * 1.55
                    radius: width / 2
                    x: (light.size - width) / 2
                    y: (light.size - height) / 2
                    rotation: index * 30
                    fill: scene.colors.light
                    opacity: 0.45
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: light.size * 1.25; height: width; radius: width / 2
            color: scene.colors.glow
            opacity: 0.6
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: scene.colors.light
        }
        // A bite out of the moon.
        Rectangle {
            visible: scene.colors.moon
            width: light.size * 0.85; height: width; radius: width / 2
            x: light.size * 0.38; y: -light.size * 0.1
            color: scene.colors.skyTop
        }
    }

    Repeater {
        model: scene.clouds
        Cloud {
            required property int index
            readonly property real speed: 1 + (index % 3) * 0.5
            readonly property real start: (index * 0.37 + 0.1) % 1
            width: Math.min(scene.width, scene.height) * (0.26 - (index % 3) * 0.04)
            color: scene.colors.cloud
            x: Math.round(((start + scene.drift * speed) % 1) * (scene.width + width) - width)
            y: scene.height * (0.05 + ((index * 0.23) % 0.32))
        }
    }

    Shape {
        id: hills
        anchors.fill: parent
        readonly property real w: width
        readonly property real h: height
        readonly property real lift: (scene.horizon - 0.7) * height

        ShapePath {
            strokeColor: "transparent"
            fillColor: scene.colors.far
            startX: 0; startY: 0.60 * hills.h + hills.lift
            PathCubic { x: 0.5 * hills.w; y: 0.58 * hills.h + hills.lift
                        control1X: 0.15 * hills.w; control1Y: 0.46 * hills.h + hills.lift
                        control2X: 0.33 * hills.w; control2Y: 0.50 * hills.h + hills.lift }
            PathCubic { x: hills.w; y: 0.56 * hills.h + hills.lift
                        control1X: 0.68 * hills.w; control1Y: 0.66 * hills.h + hills.lift
                        control2X: 0.85 * hills.w; control2Y: 0.44 * hills.h + hills.lift }
            PathLine { x: hills.w; y: hills.h }
            PathLine { x: 0; y: hills.h }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: scene.colors.middle
            startX: 0; startY: 0.74 * hills.h + hills.lift
            PathCubic { x: 0.6 * hills.w; y: 0.72 * hills.h + hills.lift
                        control1X: 0.2 * hills.w; control1Y: 0.60 * hills.h + hills.lift
                        control2X: 0.42 * hills.w; control2Y: 0.63 * hills.h + hills.lift }
            PathCubic { x: hills.w; y: 0.69 * hills.h + hills.lift
                        control1X: 0.78 * hills.w; control1Y: 0.81 * hills.h + hills.lift
                        control2X: 0.90 * hills.w; control2Y: 0.62 * hills.h + hills.lift }
            PathLine { x: hills.w; y: hills.h }
            PathLine { x: 0; y: hills.h }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: scene.colors.near
            startX: 0; startY: 0.86 * hills.h + hills.lift
            PathCubic { x: hills.w; y: 0.84 * hills.h + hills.lift
                        control1X: 0.3 * hills.w; control1Y: 0.75 * hills.h + hills.lift
                        control2X: 0.7 * hills.w; control2Y: 0.95 * hills.h + hills.lift }
            PathLine { x: hills.w; y: hills.h }
            PathLine { x: 0; y: hills.h }
        }
    }

    // A few flowers on the near hill.
    Repeater {
        model: scene.flowers && !scene.colors.moon && scene.theme !== "sea" ? 7 : 0
        Item {
            id: flower
            required property int index
            readonly property real size: Math.min(scene.width, scene.height) * 0.03
            readonly property color petal: ["#ffffff", "#ffd43b", "#ff8fab", "#ffffff", "#b197fc", "#ffd43b", "#ff8fab"][index]
            width: size; height: size
            x: scene.width * (0.06 + index * 0.145) - size / 2
            y: scene.height * (0.90 + ((index * 0.37) % 0.07)) + hills.lift - size / 2
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    width: flower.size * 0.5; height: width; radius: width / 2
                    color: flower.petal
                    x: flower.size * (0.25 + 0.3 * Math.cos(index * 2 * Math.PI / 5))
                    y: flower.size * (0.25 + 0.3 * Math.sin(index * 2 * Math.PI / 5))
                }
            }
            Rectangle {
                width: flower.size * 0.4; height: width; radius: width / 2
                anchors.centerIn: parent
                color: "#f59f00"
            }
        }
    }
}
