import QtQuick
import Lumikid.Movie

// The arithmetic drill: choose what to practise (the operation and how far
// the numbers go), then fill the blank of each equation with the keypad.
// The host sends each equation in "txt_timu" with its answer in "strkey"
// and goes to the frame that lays it out (2 to 20; every frame shows the
// equation here). The check button sends "btnright" when the typed answer
// is the key, "btn_wrong" otherwise; "btn_next" skips; the chooser sends
// "btn_fanwei" with "operation,range".
Scene {
    id: root
    theme: "sunset"
    horizon: 0.8
    sunX: 0.06
    sunY: 0.12
    flowers: false

    // "start": the chooser, before the first practice; "drill": the
    // equations; "choose": the chooser again over a practice, which holds
    // the question the host sends meanwhile until it closes.
    property string screen: "start"
    property string operation: "加法"
    property int range: 10
    property bool answered: false
    // The chooser over a practice: a question that comes before the child
    // picks waits, one that comes after the pick is shown.
    property bool waiting: false
    property bool picked: false
    // What the child types, kept in the host's variable so that the host
    // can clear it with each question.
    readonly property string typed: movie.vars.str_input === undefined ? "" : movie.vars.str_input
    readonly property string key: movie.vars.strkey === undefined ? "" : movie.vars.strkey
    readonly property string equation: movie.vars.txt_timu === undefined ? "" : movie.vars.txt_timu
    readonly property string blank: "(     )"
    readonly property string before: equation.indexOf(blank) < 0 ? equation : equation.slice(0, equation.indexOf(blank))
    readonly property string after: equation.indexOf(blank) < 0 ? "" : equation.slice(equation.indexOf(blank) + blank.length)

    readonly property var operations: [["加法", "＋"], ["减法", "－"], ["乘法", "×"], ["除法", "÷"],
                                       ["加减", "＋－"], ["加减乘除", "＋－×÷"]]

    function takeQuestion() {
        if (key === "")
            return
        if (screen === "choose" && !picked) {
            waiting = true
            return
        }
        screen = "drill"
        answered = false
        box.mark = ""
    }

    function type(digit) {
        if (answered || key === "" || typed.length >= 6)
            return
        movie.setVar("str_input", typed + digit)
    }

    function erase() {
        if (!answered)
            movie.setVar("str_input", typed.slice(0, -1))
    }

    function check() {
        if (answered || key === "" || typed === "")
            return
        answered = true
        if (typed === key) {
            box.mark = "right"
            praise.start(["真棒！", "算对啦！", "好厉害！", "你真行！"][Math.floor(Math.random() * 4)])
        } else {
            box.mark = "wrong"
            shake.restart()
        }
    }

    Frames {
        // Any frame the host goes to shows the equation it has just set.
        followPlayHead: true
        onRan: root.takeQuestion()
    }

    Timer {
        interval: 300
        running: true
        onTriggered: movie.playSound("Data/Sound/biaoti/sdys_choose.mp3")
    }

    Stage {
        HomeButton {}

        TitleBanner {
            visible: root.screen !== "drill"
            x: 202; y: 10; width: 450; height: 70
            text: "数的运算：算什么？"
            emoji: "🧮"
            color: "#f76707"
        }

        // The chooser: how far the numbers go, then the operation, which
        // starts the practice.
        Item {
            id: chooser
            visible: root.screen !== "drill"
            x: 0; y: 0; width: 854; height: 480

            PictureButton {
                visible: root.screen === "choose"
                x: 770; y: 6; width: 70; height: 92
                shape: "round"
                emoji: "✖️"
                label: "关闭"
                color: "#adb5bd"
                onClicked: {
                    root.screen = "drill"
                    if (root.waiting) {
                        root.waiting = false
                        root.takeQuestion()
                    }
                }
            }

            Text {
                x: 60; y: 100; width: 160; height: 100
                text: "数字多大？"
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 28
                verticalAlignment: Text.AlignVCenter
            }
            Row {
                x: 230; y: 100
                spacing: 18
                Repeater {
                    model: [10, 20, 50, 100]
                    PictureButton {
                        id: rangeButton
                        required property int modelData
                        objectName: "range" + modelData
                        width: 120; height: 100
                        label: modelData + "以内"
                        color: root.range === modelData ? "#7950f2" : "#b197fc"
                        scale: root.range === modelData ? 1.08 : 1
                        onClicked: root.range = modelData
                        Text {
                            anchors.fill: parent
                            text: rangeButton.modelData
                            color: "white"
                            style: Text.Outline
                            styleColor: "#5f3dc4"
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 44
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }

            Grid {
                x: 67; y: 228
                columns: 6
                spacing: 16
                Repeater {
                    model: root.operations
                    PictureButton {
                        id: operationButton
                        required property var modelData
                        required property int index
                        objectName: "operation" + index
                        width: 108; height: 200
                        command: "btn_fanwei"
                        args: modelData[0] + "," + root.range
                        label: modelData[0]
                        color: Theme.tile(index)
                        // The practice starts with the host's first question.
                        onClicked: {
                            root.operation = modelData[0]
                            root.waiting = false
                            root.picked = true
                        }
                        Text {
                            anchors.fill: parent
                            text: operationButton.modelData[1]
                            color: "white"
                            style: Text.Outline
                            styleColor: Qt.darker(operationButton.color, 1.5)
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 60
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }

        // The drill.
        Item {
            visible: root.screen === "drill"
            x: 0; y: 0; width: 854; height: 480

            PictureButton {
                x: 92; y: 6; width: 70; height: 92
                shape: "round"
                emoji: "🎯"
                label: "换一换"
                color: "#4dabf7"
                onClicked: {
                    root.picked = false
                    root.screen = "choose"
                }
            }
            Row {
                x: 176; y: 26
                spacing: 10
                Counter { objectName: "total"; width: 150; height: 48; emoji: "📝"; label: "题"; value: movie.vars.txt_total === undefined ? "0" : movie.vars.txt_total; color: "#4dabf7" }
                Counter { objectName: "right"; width: 150; height: 48; emoji: "⭐"; label: "对"; value: movie.vars.txt_right === undefined ? "0" : movie.vars.txt_right; color: Theme.right }
                Counter { objectName: "wrong"; width: 150; height: 48; emoji: "🤔"; label: "错"; value: movie.vars.txt_wrong === undefined ? "0" : movie.vars.txt_wrong; color: Theme.wrong }
            }
            PictureButton {
                x: 770; y: 6; width: 70; height: 92
                shape: "round"
                command: root.answered ? "" : "btn_next"
                emoji: "⏭️"
                label: "下一题"
                color: "#ffa94d"
            }

            // The equation, with the typed answer in its blank.
            Panel {
                id: board
                x: 40; y: 108; width: 774; height: 120
                radius: 28
                fillTop: "#fffdf5"
                fill: Theme.paper
                border.color: "#ffa94d"
                border.width: 5
                transform: Translate { id: shift }

                Row {
                    id: line
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        objectName: "before"
                        text: root.before
                        color: Theme.ink
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: line.fit
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Panel {
                        id: box
                        property string mark: ""
                        visible: root.equation.indexOf(root.blank) >= 0
                        width: Math.max(line.fit * 2.2, typedText.implicitWidth + line.fit * 0.6)
                        height: line.fit * 1.3
                        radius: height * 0.25
                        anchors.verticalCenter: parent.verticalCenter
                        fill: mark === "right" ? "#ebfbee" : mark === "wrong" ? "#fff5f5" : "white"
                        border.color: mark === "right" ? Theme.right : mark === "wrong" ? Theme.wrong : "#4dabf7"
                        border.width: 5
                        Text {
                            id: typedText
                            objectName: "typed"
                            anchors.centerIn: parent
                            text: root.typed
                            color: box.mark === "wrong" ? Theme.wrong : "#1c7ed6"
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: line.fit
                        }
                        // A blinking line where the next digit goes.
                        Rectangle {
                            visible: !root.answered && root.key !== ""
                            x: typedText.x + typedText.width + 4
                            anchors.verticalCenter: parent.verticalCenter
                            width: 4; height: parent.height * 0.6
                            color: "#1c7ed6"
                            SequentialAnimation on opacity {
                                loops: Animation.Infinite
                                running: root.screen === "drill" && movie.awake
                                NumberAnimation { to: 0; duration: 500 }
                                NumberAnimation { to: 1; duration: 500 }
                            }
                        }
                    }
                    Text {
                        objectName: "after"
                        text: root.after
                        color: Theme.ink
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: line.fit
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    // The largest size at which the whole equation fits.
                    readonly property real fit: {
                        const chars = root.before.length + root.after.length + 3
                        return Math.max(20, Math.min(64, (board.width - 60) / (chars * 0.62)))
                    }
                }
            }

            // The keypad: ten digits, rub out and check.
            Grid {
                x: 127; y: 246
                columns: 6
                spacing: 12
                Repeater {
                    model: ["1", "2", "3", "4", "5", "⌫", "6", "7", "8", "9", "0", "✓"]
                    PictureButton {
                        id: key
                        required property string modelData
                        readonly property bool checks: modelData === "✓"
                        objectName: checks ? "check" : modelData === "⌫" ? "erase" : "digit" + modelData
                        width: 90; height: 100
                        color: checks ? Theme.right : modelData === "⌫" ? "#adb5bd" : Theme.tile(Number(modelData) + 3)
                        command: checks && !root.answered && root.typed !== "" && root.key !== ""
                                 ? (root.typed === root.key ? "btnright" : "btn_wrong") : ""
                        onClicked: {
                            if (checks) {
                                root.check()
                            } else if (modelData === "⌫") {
                                root.erase()
                            } else {
                                movie.playSound("Data/Sound/Number/" + modelData + ".mp3")
                                root.type(modelData)
                            }
                        }
                        Text {
                            anchors.fill: parent
                            text: key.modelData
                            color: "white"
                            style: Text.Outline
                            styleColor: Qt.darker(key.color, 1.5)
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 54
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }

        SequentialAnimation {
            id: shake
            loops: 2
            NumberAnimation { target: shift; property: "x"; to: -14; duration: 60 }
            NumberAnimation { target: shift; property: "x"; to: 14; duration: 90 }
            NumberAnimation { target: shift; property: "x"; to: 0; duration: 60 }
        }

        StarBurst { id: praise }
    }
}
