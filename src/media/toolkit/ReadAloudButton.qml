import QtQuick

// Whether each new question is read aloud: shows the host's "bautoread",
// sends "btnautoread" with the new state (1 or 0) and keeps it in
// "bautoread", so that the host's next setting shows again.
PictureButton {
    id: button
    readonly property bool reading: movie.vars.bautoread !== "0"

    objectName: "btnautoread"
    shape: "round"
    command: "btnautoread"
    args: reading ? "0" : "1"
    emoji: reading ? "🗣️" : "🤫"
    label: reading ? "读题" : "不读"
    color: reading ? "#69db7c" : "#adb5bd"
    onClicked: movie.setVar("bautoread", args)
}
