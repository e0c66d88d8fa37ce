import QtQuick

// The 854 x 480 design frame, scaled uniformly to fit its area and centred,
// so that children are laid out in design units on any screen. What lies
// beside the frame shows whatever is beneath the stage.
//
// With matchHost the frame is scaled as the window lays out the controls
// it puts over the movie (a lesson movie, a list): on a screen narrower
// than 16:10 it fits the width, otherwise the height, cropping the sides
// (by up to 43 units at exactly 16:10). Keep buttons between x 44 and 810.
Item {
    id: stage

    default property alias content: frame.data
    property bool matchHost: false
    // Another frame where the movie fills another shape: lesson documents,
    // shown in a window's 4:3 lesson area, are laid out in 640 x 480.
    property real designWidth: Theme.designWidth
    property real designHeight: Theme.designHeight
    // Screen pixels per design unit.
    readonly property real scaleFactor: Math.max(0, matchHost
        ? (width * 10 < height * 16 ? width / designWidth : height / designHeight)
        : Math.min(width / designWidth, height / designHeight))
    // The design frame itself, e.g. to map positions into it.
    readonly property Item frame: frame

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Item {
        id: frame
        width: stage.designWidth
        height: stage.designHeight
        x: Math.round((stage.width - width * stage.scaleFactor) / 2)
        y: Math.round((stage.height - height * stage.scaleFactor) / 2)
        transformOrigin: Item.TopLeft
        scale: stage.scaleFactor
    }
}
