import QtQuick

// Whether each new question is read aloud: starts from the host's
// "bautoread" and sends "btnautoread" with the new state (1 or 0).
PictureButton {
    id: button
    property bool on: movie.vars.bautoread !== "0"

    objectName: "btnautoread"
    shape: "round"
    command: "btnautoread"
    args: on ? "0" : "1"
    emoji: on ? "🗣️" : "🤫"
    label: on ? "读题" : "不读"
    color: on ? "#69db7c" : "#adb5bd"
    onClicked: on = !on
}
