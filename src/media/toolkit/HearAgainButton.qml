import QtQuick

// Says the question again: the round orange speaker beside the home button.
// A tap sends "btntopic" unless the movie names its own command.
PictureButton {
    x: 92; y: 6; width: 70; height: 92
    shape: "round"
    command: "btntopic"
    emoji: "🔊"
    label: "再听"
    color: "#ffa94d"
}
