import QtQuick

// A soft cloud of overlapping puffs; its shape follows the item's width.
Item {
    id: cloud
    property color color: "white"
    width: 120
    height: width * 0.5

    // Puffs as centre x, centre y and radius, in parts of the width.
    Repeater {
        model: [[0.24, 0.31, 0.17], [0.47, 0.23, 0.22], [0.71, 0.30, 0.16]]
        // Panels: plain circles show a hairline seam down their middle
        // under the stage's scaling, where a picture behind shows through.
        Panel {
            required property var modelData
            x: (modelData[0] - modelData[2]) * cloud.width
            y: (modelData[1] - modelData[2]) * cloud.width
            width: 2 * modelData[2] * cloud.width
            height: width
            radius: width / 2
            fill: cloud.color
        }
    }
    Panel {
        x: cloud.width * 0.06
        y: cloud.width * 0.30
        width: cloud.width * 0.86
        height: cloud.width * 0.18
        radius: height / 2
        fill: cloud.color
    }
}
