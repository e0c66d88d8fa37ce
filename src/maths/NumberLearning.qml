import QtQuick
import Lumikid.Movie

// Number learning: count the things in a picture, hear a number and find
// it, or a mixed practice of comparing, number rows and counting. The host
// hands each question over in variables and calls the frame that lays it
// out (23 and 31 counting, 27 comparing, 29 a number row); a listening
// question comes without a frame. A tile that is the right answer sends
// the right command of the practice, another one "btn_wrong".
Scene {
    id: root
    theme: "meadow"
    horizon: 0.78
    sunX: 0.95
    sunY: 0.1

    // "" before the child chooses, then "count", "listen" or "mixed": told
    // by the questions themselves (counting within 10 only comes in the
    // counting practice, the other frames only in the mixed one).
    property string practice: ""
    // The layout of the question on show: "counting", "compare", "row" or
    // "listen".
    property string layout: ""
    // The question on show, copied from the host's variables.
    property string title: ""
    property string key: ""
    property string picture: ""
    property var numbers: []
    property var choices: []
    property bool answered: false
    // A question that came while the praise still plays waits for it.
    property int waitingFrame: -1
    property bool waitingListen: false
    // Set when a frame question came: the same variables then do not also
    // make a listening question.
    property bool frameTaken: false
    property string handledSign: ""

    readonly property string rightCommand: practice === "listen" ? "btnright_100"
                                         : practice === "mixed" ? "btn_zonghe_right" : "btnright"
    readonly property var letters: ["a", "b", "c", "d"]
    readonly property int rightIndex: layout === "compare" ? Number(key) - 1 : letters.indexOf(key)

    function v(name) { return movie.get(name) }

    function takeFrame(frame) {
        if (frame !== 23 && frame !== 27 && frame !== 29 && frame !== 31)
            return
        if (v("strkey") === "")
            return
        frameTaken = true
        Qt.callLater(settleVariables)
        if (praise.running) {
            waitingFrame = frame
            return
        }
        showFrame(frame)
    }

    function showFrame(frame) {
        practice = frame === 23 ? "count" : "mixed"
        layout = frame === 27 ? "compare" : frame === 29 ? "row" : "counting"
        title = v("txt_timu")
        key = v("strkey")
        picture = v("str_pic_shuzi")
        numbers = [v("txt1"), v("txt2"), v("txt3"), v("txt4"), v("txt5"), v("txt6")]
        choices = layout === "compare" ? numbers
                : [v("stra"), v("strb"), v("strc"), v("strd")]
        answered = false
    }

    // Once the host has set what it sets in one go: listening variables
    // that changed without a frame are a listening question.
    function settleVariables() {
        const changed = listenSign !== handledSign
        handledSign = listenSign
        if (changed && !frameTaken)
            takeListen()
        frameTaken = false
    }

    function takeListen() {
        if (v("str_number") === "" || v("strkey") === "")
            return
        if (praise.running) {
            waitingListen = true
            return
        }
        showListen()
    }

    function showListen() {
        practice = "listen"
        layout = "listen"
        title = "听一听，是哪个数？"
        key = v("strkey")
        choices = [v("txt1"), v("txt2"), v("txt3"), v("txt4")]
        answered = false
        listenFallback.stop()
    }

    function choose(tile, index) {
        if (answered || key === "")
            return
        if (index === rightIndex) {
            answered = true
            tile.showRight()
            praise.start(["真棒！", "答对啦！", "好厉害！", "你真行！"][Math.floor(Math.random() * 4)])
            if (layout === "listen")
                listenFallback.restart()
        } else {
            tile.showWrong()
        }
    }

    // The listening variables change together; they are read once the host
    // has set them all.
    readonly property string listenSign: [movie.vars.str_number, movie.vars.strkey, movie.vars.txt1,
                                          movie.vars.txt2, movie.vars.txt3, movie.vars.txt4].join("|")
    onListenSignChanged: Qt.callLater(settleVariables)

    Frames {
        actions: ({ 23: () => root.takeFrame(23), 27: () => root.takeFrame(27),
                    29: () => root.takeFrame(29), 31: () => root.takeFrame(31) })
    }

    // A listening question the same as the one before changes no variable:
    // the movie asks again by itself when none came.
    Timer {
        id: listenFallback
        interval: 2600
        onTriggered: if (root.layout === "listen" && root.answered) root.showListen()
    }

    // The movie says what to do as it opens.
    Timer {
        interval: 300
        running: true
        onTriggered: movie.playSound("Data/Sound/biaoti/sdxx.mp3")
    }

    Stage {
        id: stage

        HomeButton {}

        // The question, with a button that says it again.
        Panel {
            id: banner
            x: 92; y: 14; width: root.practice === "" ? 730 : 448; height: 78
            radius: 22
            fillTop: "#fffdf5"
            fill: Theme.paper
            border.color: "#ffa94d"
            border.width: 4
            Text {
                anchors.fill: parent
                anchors.margins: 10
                text: root.practice === "" ? "🔢 数的学习：选一个练习吧！" : root.title
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 30
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        HearAgainButton {
            visible: root.practice !== "" && root.layout !== "listen"
            x: 546; y: 6; width: 70; height: 92
            command: "btn_biaoti"
        }

        // The three practices; the one running stands out.
        Repeater {
            model: [["btn_lian_xueshuzi", "🍎", "数一数", "count"], ["btn_lian_100", "👂", "听一听", "listen"],
                    ["btn_zonghe", "🧩", "综合练习", "mixed"]]
            PictureButton {
                required property var modelData
                required property int index
                visible: root.practice !== ""
                x: 624 + index * 72; y: 6; width: 70; height: 92
                shape: "round"
                command: modelData[0]
                emoji: modelData[1]
                label: modelData[2]
                color: root.practice === modelData[3] ? "#7950f2" : Theme.tile(index + 4)
                scale: root.practice === modelData[3] ? 1.08 : 1
            }
        }

        // Before the first question: the three practices, large.
        Row {
            visible: root.practice === ""
            x: 97; y: 140
            spacing: 40
            Repeater {
                model: [["btn_lian_xueshuzi", "🍎", "数一数"], ["btn_lian_100", "👂", "听一听"],
                        ["btn_zonghe", "🧩", "综合练习"]]
                PictureButton {
                    required property var modelData
                    required property int index
                    width: 200; height: 220
                    command: modelData[0]
                    emoji: modelData[1]
                    label: modelData[2]
                    color: Theme.tile(index + 4)
                }
            }
        }

        // Counting: the picture and four numbers.
        Panel {
            objectName: "picturePanel"
            visible: root.layout === "counting"
            x: 40; y: 110; width: 448; height: 336
            radius: 24
            fill: "white"
            border.color: "#69db7c"
            border.width: 5
            Image {
                objectName: "countingPicture"
                anchors.fill: parent
                anchors.margins: 10
                source: root.picture === "" ? "" : movie.url(root.picture)
                fillMode: Image.PreserveAspectFit
                asynchronous: false
            }
        }

        // A number row: six places on a little train, the gap marked.
        Row {
            visible: root.layout === "row"
            x: 64; y: 112
            spacing: 14
            Repeater {
                model: root.layout === "row" ? root.numbers : []
                Panel {
                    required property string modelData
                    required property int index
                    readonly property bool gap: modelData === "？"
                    width: 107; height: 100
                    radius: 18
                    fill: gap ? "#fff4e6" : "white"
                    border.color: gap ? "#fd7e14" : Theme.tile(index)
                    border.width: gap ? 5 : 4
                    Text {
                        anchors.fill: parent
                        anchors.margins: 8
                        text: parent.modelData
                        color: parent.gap ? "#fd7e14" : Theme.ink
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 52
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    // Wheels under each carriage.
                    Rectangle { x: 16; y: 92; width: 18; height: 18; radius: 9; color: "#495057" }
                    Rectangle { x: 73; y: 92; width: 18; height: 18; radius: 9; color: "#495057" }
                }
            }
        }

        // Listening: the number again, as often as the child likes.
        PictureButton {
            objectName: "speakNumber"
            visible: root.layout === "listen"
            x: 70; y: 130; width: 220; height: 250
            command: "speak"
            args: movie.vars.str_number === undefined ? "" : movie.vars.str_number
            emoji: "👂"
            label: "再听"
            color: "#4dabf7"
        }

        // The answers: where they stand depends on the layout.
        Item {
            id: answers
            readonly property var places: root.layout === "counting" ? [[518, 116, 140, 150], [680, 116, 140, 150], [518, 286, 140, 150], [680, 286, 140, 150]]
                                        : root.layout === "listen" ? [[340, 118, 180, 150], [550, 118, 180, 150], [340, 290, 180, 150], [550, 290, 180, 150]]
                                        : root.layout === "row" ? [[97, 268, 150, 150], [267, 268, 150, 150], [437, 268, 150, 150], [607, 268, 150, 150]]
                                        : [[117, 128, 180, 140], [337, 128, 180, 140], [557, 128, 180, 140],
                                           [117, 296, 180, 140], [337, 296, 180, 140], [557, 296, 180, 140]]
            Repeater {
                model: root.choices
                AnswerTile {
                    id: tile
                    required property string modelData
                    required property int index
                    readonly property var place: answers.places[index] || [0, 0, 0, 0]
                    objectName: "answer" + index
                    visible: root.layout !== "" && index < answers.places.length
                    x: place[0]; y: place[1]; width: place[2]; height: place[3]
                    text: modelData
                    color: Theme.tile(index + 1)
                    command: root.answered || root.key === "" || mark === "wrong" ? ""
                           : index === root.rightIndex ? root.rightCommand : "btn_wrong"
                    onChosen: root.choose(tile, index)
                }
            }
        }

        StarBurst {
            id: praise
            onDone: {
                if (root.waitingFrame >= 0) {
                    const frame = root.waitingFrame
                    root.waitingFrame = -1
                    root.showFrame(frame)
                } else if (root.waitingListen) {
                    root.waitingListen = false
                    root.showListen()
                }
            }
        }
    }
}
