import QtQuick
import Lumikid.Movie

// Picture learning: one picture of the category at a time, big on the
// left; on the right its Chinese name with pinyin, its English name, and a
// short introduction. The speakers say the names again; the two switches
// choose which names are said by themselves; the bottom row steps, browses
// by itself, opens the directory and the practice.
Scene {
    id: board
    theme: "sea"
    horizon: 0.8
    clouds: 3
    flowers: false

    property bool chinese: true
    property bool english: true
    property bool browsing: false

    function picture(path) {
        return path ? movie.url(path) : ""
    }

    Frames {
        actions: ({ 1: function() { pop.restart() } })
    }

    Stage {
        TitleBanner {
            x: 232; y: 2; width: 390; height: 64
            text: movie.vars.strbiaoti || "看图认物"
            emoji: "🔍"
            color: "#1c7ed6"
        }
        HomeButton {
            x: 742; y: 0; width: 64; height: 76
        }

        Panel {
            x: 48; y: 80; width: 300; height: 300
            radius: 30
            fillTop: "#ffffff"
            fill: "#e7f5ff"
            border.color: "white"
            border.width: 6
            Image {
                id: shown
                objectName: "picture"
                anchors.fill: parent
                anchors.margins: 18
                source: board.picture(movie.vars.str)
                fillMode: Image.PreserveAspectFit
                SequentialAnimation on scale {
                    id: pop
                    running: false
                    NumberAnimation { from: 0.7; to: 1.06; duration: 240; easing.type: Easing.OutBack }
                    NumberAnimation { to: 1; duration: 120 }
                }
            }
        }

        // The names, each with a speaker, and its switch for being said.
        Panel {
            x: 364; y: 80; width: 442; height: 148
            radius: 20
            fill: Theme.paper
            border.color: "#ffa94d"
            border.width: 4
            Text {
                objectName: "pinyin"
                x: 16; y: 6; width: 296; height: 40
                text: (movie.vars.txtpingyin || "").trim()
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.textFont
                font.pixelSize: 28
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: "#e8590c"
            }
            Text {
                objectName: "chinese"
                x: 16; y: 44; width: 296; height: 52
                text: (movie.vars.txthanyu || "").trim()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 46
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                color: Theme.ink
            }
            Text {
                objectName: "english"
                x: 16; y: 98; width: 296; height: 42
                text: (movie.vars.txtyingyu || "").trim()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.pixelSize: 32
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: "#1971c2"
            }
        }
        PictureButton {
            x: 680; y: 84; width: 60; height: 68
            command: "btnchinese"
            emoji: "🔊"
            label: "中文"
            color: "#ffa94d"
        }
        PictureButton {
            x: 744; y: 84; width: 60; height: 68
            command: "btnenglish"
            emoji: "🔊"
            label: "英文"
            color: "#4dabf7"
        }
        PictureButton {
            x: 680; y: 156; width: 60; height: 68
            objectName: "readChinese"
            command: "str_read"
            args: board.chinese ? "0" : "1"
            emoji: board.chinese ? "🗣️" : "🤐"
            label: "读中文"
            color: board.chinese ? "#69db7c" : "#ced4da"
            onClicked: board.chinese = !board.chinese
        }
        PictureButton {
            x: 744; y: 156; width: 60; height: 68
            objectName: "readEnglish"
            command: "str_engread"
            args: board.english ? "0" : "1"
            emoji: board.english ? "🗣️" : "🤐"
            label: "读英文"
            color: board.english ? "#69db7c" : "#ced4da"
            onClicked: board.english = !board.english
        }

        Panel {
            x: 364; y: 238; width: 442; height: 142
            radius: 20
            fill: Theme.paper
            border.color: "#69db7c"
            border.width: 4
            Text {
                objectName: "introduction"
                anchors.fill: parent
                anchors.margins: 14
                text: "💡 " + (movie.vars.str_jianjie || "").trim()
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.pixelSize: 24
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                lineHeight: 1.15
                color: Theme.ink
            }
        }

        Row {
            x: 48; y: 388
            spacing: 12
            PictureButton { width: 140; height: 86; command: "btnPrior"; emoji: "⬅️"; label: "上一个"; color: Theme.tile(5) }
            PictureButton { width: 140; height: 86; command: "btnnext"; emoji: "➡️"; label: "下一个"; color: Theme.tile(5) }
            PictureButton {
                objectName: "autoBrowse"
                width: 140; height: 86
                command: board.browsing ? "False_autobrow" : "True_autobrow"
                emoji: board.browsing ? "⏸️" : "▶️"
                label: board.browsing ? "停一停" : "自动"
                color: Theme.tile(2)
                onClicked: board.browsing = !board.browsing
            }
            PictureButton { width: 140; height: 86; command: "btnmulu"; emoji: "📚"; label: "目录"; color: Theme.tile(6) }
            PictureButton { width: 140; height: 86; command: "btnpractice"; emoji: "✏️"; label: "练一练"; color: Theme.tile(3) }
        }
    }
}
