import QtQuick

// A rounded box filled with `fill` (or a soft fade from `fillTop`). Use it
// instead of a plain Rectangle with a radius: under the stage's scaling the
// software renderer draws a plain rounded Rectangle in pieces that leave
// hairline seams, while a gradient fill is drawn in one piece.
Rectangle {
    id: panel
    property color fill: "white"
    property color fillTop: fill
    gradient: Gradient {
        GradientStop { position: 0; color: panel.fillTop }
        GradientStop { position: 1; color: panel.fill }
    }
}
