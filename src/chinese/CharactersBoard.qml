import QtQuick
import Lumikid.Movie

// Learning characters. The host lays the character movie, which writes the
// character stroke by stroke, into the practice grid in the middle of the
// left panel (164, 169, 152 x 152); above it the reading, on the right the
// word with its picture and a sentence. Below, the five characters of the
// group to jump to, the arrows to the groups before and after, and the two
// practices; above, the book chooser and the remember switch.
Scene {
    id: board
    theme: "meadow"
    horizon: 0.8
    clouds: 2
    flowers: false

    readonly property bool remembering: movie.vars.chkRem !== "0"
    readonly property string book: movie.vars.ichoise || "1"
    property bool choosingBook: false

    function picture(path) {
        return path ? movie.url(path) : ""
    }

    Frames {
        actions: ({ 1: function() { wordPop.restart() } })
    }

    Stage {
        matchHost: true

        TitleBanner {
            x: 232; y: 2; width: 390; height: 64
            text: "学汉字 · 第" + board.book + "册"
            emoji: "✍️"
            color: "#e8590c"
        }
        PictureButton {
            x: 48; y: 0; width: 64; height: 76
            shape: "round"
            command: "btnmulu"
            emoji: "📚"
            label: "选书"
            color: "#9775fa"
            onClicked: board.choosingBook = true
        }
        PictureButton {
            x: 126; y: 0; width: 64; height: 76
            shape: "round"
            objectName: "remember"
            command: board.remembering ? "chkNotRem" : "chkRem"
            emoji: board.remembering ? "📌" : "⚪"
            label: "记住"
            color: board.remembering ? "#69db7c" : "#ced4da"
        }
        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }

        // The character: its reading above the grid the host fills.
        Panel {
            x: 136; y: 84; width: 208; height: 250
            radius: 18
            fill: Theme.paper
            border.color: "#ffa94d"
            border.width: 4
            Text {
                objectName: "reading"
                x: 8; y: 6; width: parent.width - 16; height: 70
                text: (movie.vars.txt_pinyin || "").trim()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 44
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                color: "#e8590c"
            }
        }
        PictureButton {
            x: 44; y: 176; width: 84; height: 100
            command: "btnprior"
            emoji: "⬅️"
            label: "上一个"
            color: Theme.tile(5)
        }
        PictureButton {
            x: 352; y: 176; width: 84; height: 100
            command: "btnnext"
            emoji: "➡️"
            label: "下一个"
            color: Theme.tile(5)
        }

        // The word with its picture, and the sentence.
        Panel {
            x: 446; y: 84; width: 362; height: 250
            radius: 18
            fill: Theme.paper
            border.color: "#74c0fc"
            border.width: 4
            Image {
                id: wordPicture
                objectName: "wordPicture"
                x: 14; y: 14; width: 128; height: 128
                source: board.picture(movie.vars.str_hanzi)
                fillMode: Image.PreserveAspectFit
                asynchronous: false
                SequentialAnimation on scale {
                    id: wordPop
                    running: false
                    NumberAnimation { from: 0.6; to: 1.08; duration: 220; easing.type: Easing.OutBack }
                    NumberAnimation { to: 1; duration: 120 }
                }
            }
            Text {
                objectName: "word"
                x: 152; y: 14; width: parent.width - 166; height: 128
                text: (movie.vars.txt_zuci || "").trim()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 54
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                color: Theme.ink
            }
            Text {
                objectName: "sentence"
                x: 16; y: 152; width: parent.width - 32; height: parent.height - y - 12
                text: (movie.vars.txt_juzi || "").trim()
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.pixelSize: 28
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                lineHeight: 1.1
                color: "#1971c2"
            }
        }

        // The group: its five characters between the arrows to the groups
        // before and after it.
        PictureButton {
            x: 44; y: 346; width: 64; height: 96
            shape: "round"
            command: "btnpriorzu"
            emoji: "⏪"
            label: "上一组"
            color: "#ffd43b"
        }
        Row {
            x: 116; y: 350
            spacing: 8
            Repeater {
                model: 5
                AnswerTile {
                    required property int index
                    objectName: "zu" + (index + 1)
                    width: 70; height: 84
                    text: (movie.vars["txt_zu" + (index + 1)] || "").trim()
                    // A place past the end of the book is empty and silent.
                    command: text !== "" ? "btnzu" + (index + 1) : ""
                    enabled: text !== ""
                    color: Theme.tile(index * 2 + 1)
                }
            }
        }
        PictureButton {
            x: 506; y: 346; width: 64; height: 96
            shape: "round"
            command: "btnnextzu"
            emoji: "⏩"
            label: "下一组"
            color: "#ffd43b"
        }
        PictureButton {
            x: 584; y: 348; width: 108; height: 94
            command: "btnexcise"
            emoji: "✏️"
            label: "练一练"
            color: Theme.tile(3)
        }
        PictureButton {
            x: 700; y: 348; width: 108; height: 94
            command: "btnzonghe"
            emoji: "🏆"
            label: "综合练习"
            color: Theme.tile(6)
        }
        Text {
            x: 116; y: 436; width: 382
            text: "第 " + (movie.vars.txt_zu || "1") + " 组"
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 18
            color: "white"
            style: Text.Outline
            styleColor: "#2b8a3e"
        }

        // The book chooser, over the word while the host hides the
        // character movie; it covers no other button.
        Panel {
            objectName: "books"
            visible: board.choosingBook
            x: 446; y: 84; width: 362; height: 250
            radius: 18
            fill: Theme.paper
            border.color: "#9775fa"
            border.width: 5
            Text {
                x: 16; y: 14; width: 250; height: 52
                text: "📚 选一本书"
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 30
                color: Theme.ink
            }
            PictureButton {
                x: 292; y: 4; width: 62; height: 68
                shape: "round"
                command: "choicebook"
                args: board.book
                emoji: "✖️"
                label: "关闭"
                color: "#ff8787"
                onClicked: board.choosingBook = false
            }
            Grid {
                x: 12; y: 76
                columns: 2
                spacing: 10
                Repeater {
                    model: 4
                    PictureButton {
                        required property int index
                        width: 164; height: 80
                        command: "choicebook"
                        args: String(index + 1)
                        emoji: ["🐣", "🐥", "🐤", "🦅"][index]
                        label: "第" + (index + 1) + "册"
                        color: String(index + 1) === board.book ? "#e8590c" : Theme.tile(index * 2 + 5)
                        onClicked: board.choosingBook = false
                    }
                }
            }
        }
    }

}
