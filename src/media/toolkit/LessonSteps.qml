import QtQuick

// The three buttons under a lesson board's side: back a lesson, the lesson
// again from its start, on a lesson.
Row {
    id: steps

    property real buttonWidth: 75
    property real buttonHeight: 92

    spacing: 9
    PictureButton { width: steps.buttonWidth; height: steps.buttonHeight; command: "btnprev"; emoji: "⬅️"; label: "上一个"; color: Theme.tile(5) }
    PictureButton { width: steps.buttonWidth; height: steps.buttonHeight; command: "btnplay"; emoji: "🔁"; label: "再听"; color: Theme.tile(3) }
    PictureButton { width: steps.buttonWidth; height: steps.buttonHeight; command: "btnnext"; emoji: "➡️"; label: "下一个"; color: Theme.tile(5) }
}
