import QtQuick

// The way back: the round red house with "返回" under it, at the top left
// of the screen unless a movie places it elsewhere. A tap sends "btnexit"
// unless the movie names its own command.
PictureButton {
    x: 14; y: 6; width: 70; height: 92
    shape: "round"
    command: "btnexit"
    emoji: "🏠"
    label: "返回"
    color: "#ff8787"
}
