import QtQuick
import Lumikid.Movie

// Perception of quantity: bigger, longer, heavier, more. Frame 0 is the
// start: a big button sends "btn_type". The host shows each question on
// frame 3 (its variables Topic, Pic, stra to strd, strkey); the key's tile
// sends "btnright", another "btn_wrong". "btntopic" hears the question
// again, "btnautoread" (1 or 0) reads each new question aloud or not.
Scene {
    id: root
    theme: "meadow"
    horizon: 0.86
    sunX: 0.95
    sunY: 0.08

    property bool started: false
    property string question: ""

    function v(name) { const value = movie.get(name); return value === undefined ? "" : String(value) }

    function takeQuestion() {
        question = v("Topic")
        board.key = v("strkey")
        board.choices = [v("stra"), v("strb"), v("strc"), v("strd")]
        board.picture = v("Pic")
        board.ask()
        started = true
    }

    Frames {
        actions: ({ 0: () => root.started = false, 3: () => root.takeQuestion() })
    }

    // The movie says what to do as it opens.
    Timer {
        interval: 300
        running: true
        onTriggered: movie.playSound("Data/Sound/biaoti/ldgz.mp3")
    }

    Stage {
        HomeButton {}

        // The start: what the practice compares, and the button to begin.
        Item {
            visible: !root.started
            x: 0; y: 0; width: 854; height: 480
            TitleBanner {
                x: 202; y: 14; width: 450; height: 72
                text: "量的感知：比一比"
                emoji: "⚖️"
                color: "#2f9e44"
            }
            Row {
                x: 97; y: 120
                spacing: 20
                Repeater {
                    model: [["🐘", "大小"], ["🐍", "长短"], ["🪶", "轻重"], ["🍎", "多少"]]
                    Panel {
                        required property var modelData
                        width: 150; height: 150
                        radius: 28
                        fill: "white"
                        border.color: "#8ce99a"
                        border.width: 4
                        Column {
                            anchors.centerIn: parent
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[0]; font.family: Theme.emojiFont; font.pixelSize: 64 }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[1]; color: Theme.ink; font.family: Theme.textFont; font.bold: true; font.pixelSize: 28 }
                        }
                    }
                }
            }
            PictureButton {
                objectName: "btn_type"
                x: 327; y: 300; width: 200; height: 150
                command: "btn_type"
                emoji: "▶️"
                label: "开始"
                color: "#ff922b"
            }
        }

        // A question: its counters, its picture and four choices.
        Item {
            visible: root.started
            x: 0; y: 0; width: 854; height: 480
            HearAgainButton {}
            ReadAloudButton { x: 170; y: 6; width: 70; height: 92 }
            ScoreCounters { x: 300; y: 26 }
            QuestionBar { x: 44; y: 104; width: 766; height: 46; emoji: "⚖️"; text: root.question }
            PictureChoices {
                id: board
                x: 44; y: 158; width: 766; height: 314
                onAnsweredRight: praise.start(["真棒！", "比得真准！", "答对啦！", "你真行！"][Math.floor(Math.random() * 4)])
            }
        }

        StarBurst { id: praise }
    }
}
