import QtQuick

// A movie's frame actions in one table: actions[n] runs when the host calls
// frame n of `target`, or moves the play head to n.
//   Frames { actions: ({ 1: showProfile, 2: function() { ... } }) }
QtObject {
    id: frames

    property string target: "_root"
    property var actions: ({})
    property bool followPlayHead: true

    // After each frame's action, with its number.
    signal ran(int frame)

    function run(frame) {
        const action = actions[frame]
        if (typeof action === "function")
            action()
        ran(frame)
    }

    property Connections hostLink: Connections {
        target: movie
        function onFrameCalled(target, frame) {
            if (target === frames.target)
                frames.run(frame)
        }
        function onFrameChanged() {
            if (frames.followPlayHead)
                frames.run(movie.frame)
        }
    }
}
