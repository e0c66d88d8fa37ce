import QtQuick
import Lumikid.Movie

// The board of happy word memorizing. The window lays the word's own movie
// (its picture) into the frame on the left; the board shows the word, its
// meaning and an example sentence on the right, and the buttons: step,
// play by itself, hear the sentence, quick memorizing, spell the word,
// practise, and choose a book on a page of its own.
Scene {
    id: board
    theme: "meadow"
    sunX: 0.5
    sunY: 0.1
    horizon: 0.8
    clouds: 2
    flowers: false

    // Where the window puts the word movie, in design units.
    readonly property rect wordArea: Qt.rect(36, 155, 315, 227)
    property bool autoPlaying: false
    property bool choosingBook: false
    readonly property string word: movie.vars.txt_English || ""
    readonly property int book: parseInt(movie.vars.ichoise || "1")

    function sayWord() {
        const folder = movie.vars.strsndpath || ""
        if (folder !== "" && word !== "")
            movie.playSound(folder + "word/" + word + ".mp3")
    }

    Frames {
        actions: ({ 0: function() { if (board.word !== "") pop.restart() } })
    }

    Stage {
        id: stage
        matchHost: true

        TitleBanner {
            x: 250; y: 4; width: 354; height: 62
            text: "快乐记单词"
            emoji: "🍎"
            color: "#f76707"
        }

        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }

        // Which book and which word.
        Panel {
            x: 44; y: 100; width: 307; height: 40
            radius: 20
            fill: "#fff3bf"
            border.color: "#fab005"
            border.width: 3
            Text {
                anchors.fill: parent
                text: "📚 学前单词 " + board.book + "    " + (movie.vars.str_cur || "")
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 17
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        // The frame of the word movie.
        Panel {
            x: board.wordArea.x - 8; y: board.wordArea.y - 8
            width: board.wordArea.width + 16; height: board.wordArea.height + 16
            radius: 16
            fill: "#e8590c"
            fillTop: "#ffa94d"
            border.color: "white"
            border.width: 3
        }
        Panel {
            x: board.wordArea.x; y: board.wordArea.y
            width: board.wordArea.width; height: board.wordArea.height
            radius: 8
            fill: Theme.paper
        }

        // The word and its meaning.
        Item {
            id: wordCard
            x: 372; y: 84; width: 438; height: 132
            Panel {
                anchors.fill: parent
                radius: 22
                fill: "#ffffff"
                fillTop: "#fff9db"
                border.color: "#ffa94d"
                border.width: 4
            }
            Text {
                x: 16; y: 6; width: parent.width - 100; height: 74
                text: board.word
                color: "#d9480f"
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 60
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                x: 16; y: 80; width: parent.width - 100; height: 44
                text: movie.vars.txt_Chinese || ""
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 34
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                verticalAlignment: Text.AlignVCenter
            }
            HearAgainButton {
                x: parent.width - 84; y: 22; width: 72; height: 96
                command: ""  // the board says the word itself
                color: "#74c0fc"
                onClicked: board.sayWord()
            }
            transform: Scale {
                id: popScale
                origin.x: wordCard.width / 2
                origin.y: wordCard.height / 2
            }
            SequentialAnimation {
                id: pop
                NumberAnimation { target: popScale; properties: "xScale,yScale"; to: 1.06; duration: 120; easing.type: Easing.OutQuad }
                NumberAnimation { target: popScale; properties: "xScale,yScale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
        }

        // The example sentence, and the button that reads it.
        Item {
            x: 372; y: 226; width: 438; height: 150
            Panel {
                anchors.fill: parent
                radius: 22
                fill: "#e7f5ff"
                fillTop: "#ffffff"
                border.color: "#74c0fc"
                border.width: 4
            }
            Text {
                x: 16; y: 10; width: parent.width - 112; height: 78
                text: movie.vars.txt_English_juzi || ""
                color: "#1864ab"
                wrapMode: Text.WordWrap
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 26
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                x: 16; y: 92; width: parent.width - 112; height: 48
                text: movie.vars.txt_Chinese_juzi || ""
                color: Theme.ink
                wrapMode: Text.WordWrap
                font.family: Theme.textFont
                font.pixelSize: 20
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                verticalAlignment: Text.AlignVCenter
            }
            PictureButton {
                x: parent.width - 96; y: 26; width: 84; height: 104
                command: "btnjuzi"
                emoji: "💬"
                label: "听句子"
                color: Theme.tile(5)
            }
        }

        // Stepping and playing by itself, under the word.
        Row {
            x: 44; y: 392
            spacing: 10
            PictureButton {
                width: 96; height: 84
                command: "btnprev"
                emoji: "⬅️"
                label: "上一个"
                color: Theme.tile(3)
            }
            PictureButton {
                width: 96; height: 84
                command: "btnauto"
                args: board.autoPlaying ? "0" : "1"
                emoji: board.autoPlaying ? "⏸️" : "▶️"
                label: board.autoPlaying ? "停止播放" : "自动播放"
                color: board.autoPlaying ? Theme.tile(0) : Theme.tile(2)
                onClicked: board.autoPlaying = !board.autoPlaying
            }
            PictureButton {
                width: 96; height: 84
                command: "btnnext"
                emoji: "➡️"
                label: "下一个"
                color: Theme.tile(3)
            }
        }

        // The other ways to learn, and the books.
        Row {
            x: 372; y: 392
            spacing: 10
            PictureButton {
                width: 102; height: 84
                command: "btndcsj"
                args: ""
                emoji: "⚡"
                label: "速记"
                color: Theme.tile(6)
                onClicked: board.autoPlaying = false
            }
            PictureButton {
                width: 102; height: 84
                command: "btnbcgg"
                emoji: "🔤"
                label: "拼写"
                color: Theme.tile(4)
                onClicked: board.autoPlaying = false
            }
            PictureButton {
                width: 102; height: 84
                command: "btnkllx"
                emoji: "🎯"
                label: "练习"
                color: Theme.tile(7)
                onClicked: board.autoPlaying = false
            }
            PictureButton {
                width: 102; height: 84
                command: "btnmulu"
                emoji: "📚"
                label: "选书"
                color: Theme.tile(1)
                onClicked: {
                    board.autoPlaying = false
                    board.choosingBook = true
                }
            }
        }
    }

    // The books page: it covers the word while the child chooses.
    Item {
        anchors.fill: parent
        visible: board.choosingBook

        Rectangle {
            anchors.fill: parent
            color: "#1c7ed6"
            opacity: 0.93
        }
        MouseArea { anchors.fill: parent }  // nothing beneath is reached

        Stage {
            matchHost: true

            TitleBanner {
                x: 227; y: 16; width: 400; height: 70
                text: "选一本单词书"
                emoji: "📚"
                color: "#f59f00"
            }
            HomeButton {
                x: 742; y: 6; width: 64; height: 84
                command: "choicebook"
                emoji: "↩️"
                onClicked: board.choosingBook = false
            }
            Row {
                x: 52; y: 120
                spacing: 22
                Repeater {
                    model: [["1", "🐱", "第一本", "动物和食物"], ["2", "🎒", "第二本", "学校、家和衣服"],
                            ["3", "👪", "第三本", "家人、身体、颜色"], ["4", "🌈", "第四本", "大自然和交通"]]
                    Column {
                        id: shelf
                        required property var modelData
                        required property int index
                        spacing: 8
                        PictureButton {
                            width: 170; height: 230
                            command: "choicebook"
                            args: shelf.modelData[0]
                            emoji: shelf.modelData[1]
                            label: shelf.modelData[2]
                            color: shelf.modelData[0] === String(board.book) ? "#ffd43b" : Theme.tile(shelf.index + 3)
                            onClicked: board.choosingBook = false
                        }
                        Text {
                            width: 170; height: 40
                            text: shelf.modelData[3]
                            color: "white"
                            style: Text.Outline
                            styleColor: "#1864ab"
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 20
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }
}
