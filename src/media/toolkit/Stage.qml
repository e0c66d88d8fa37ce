import QtQuick

// The 854 x 480 design frame, scaled uniformly to fit its area and centred,
// so that children are laid out in design units on any screen. What lies
// beside the frame shows whatever is beneath the stage.
Item {
    id: stage

    default property alias content: frame.data
    readonly property real designWidth: Theme.designWidth
    readonly property real designHeight: Theme.designHeight
    // Screen pixels per design unit.
    readonly property real scaleFactor: Math.max(0, Math.min(width / designWidth, height / designHeight))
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
