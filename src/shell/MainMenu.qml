import QtQuick
import Lumikid.Movie

// The main menu: six sections and three corners as big picture tiles, the
// child's card, and the round buttons for music, screen, settings, web, exit.
Scene {
    id: menu
    theme: "meadow"
    sun: false

    property bool musicOn: true
    property bool fullScreen: true
    property string name
    property string age
    property string love
    property string picture

    Frames {
        actions: ({ 1: menu.readVariables })
    }

    function readVariables() {
        name = movie.get("str_name")
        age = movie.get("str_age")
        love = movie.get("str_love")
        picture = movie.get("str_selfimg")
        fullScreen = movie.get("bFullScreen") !== "false"
        slogan.text = movie.get("strbq")
    }

    Stage {
        TitleBanner {
            x: 204; y: 14; width: 286; height: 64
            text: "Lumikid"
            emoji: "🌈"
            color: "#ff8787"
        }

        // Music, screen, settings, web, goodbye.
        Row {
            x: 500; y: 8
            spacing: 8
            PictureButton {
                objectName: "music"
                shape: "round"; width: 62; height: 86
                color: menu.musicOn ? "#ffd43b" : "#ced4da"
                emoji: menu.musicOn ? "🔊" : "🔇"
                label: "音乐"
                command: menu.musicOn ? "btnCloseMusic" : "btnOpenMusic"
                onClicked: menu.musicOn = !menu.musicOn
            }
            PictureButton {
                id: screenButton
                objectName: "screen"
                shape: "round"; width: 62; height: 86
                color: "#74c0fc"
                label: menu.fullScreen ? "小窗" : "全屏"
                command: menu.fullScreen ? "btnNotFull" : "btnFull"
                onClicked: menu.fullScreen = !menu.fullScreen
                // A screen, filled (to full screen) or with a small window in it.
                Panel {
                    anchors.centerIn: parent
                    width: parent.width * 0.86; height: parent.height * 0.66
                    radius: 5
                    fill: "transparent"
                    border.color: "white"; border.width: 4
                    Panel {
                        x: 7; y: 7
                        width: menu.fullScreen ? parent.width * 0.5 : parent.width - 14
                        height: menu.fullScreen ? parent.height * 0.5 : parent.height - 14
                        radius: 2
                        fill: "white"
                    }
                }
            }
            PictureButton {
                shape: "round"; width: 62; height: 86
                color: "#b197fc"; emoji: "⚙️"; label: "设置"; command: "btnset"
            }
            PictureButton {
                shape: "round"; width: 62; height: 86
                color: "#63e6be"; emoji: "🌐"; label: "网站"; command: "btnWeb"
            }
            PictureButton {
                shape: "round"; width: 62; height: 86
                color: "#ff8787"; emoji: "👋"; label: "再见"; command: "btnExit"
            }
        }

        // The child's card; a tap opens the photo stickers.
        Item {
            id: card
            objectName: "card"
            x: 12; y: 12; width: 180; height: 428
            scale: cardArea.pressed ? 0.95 : 1
            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack; easing.overshoot: 3 } }

            Panel {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: -6
                radius: 26
                fill: "#d9480f"
                opacity: 0.25
            }
            Panel {
                anchors.fill: parent
                radius: 26
                fill: "#fff9db"
                border.color: "white"
                border.width: 5
            }
            // A snapshot pinned to the card.
            Rectangle {
                id: photo
                x: 22; y: 26; width: 136; height: 150
                rotation: -4
                // Emoji glyphs drawn under a rotation leave stray lines in the
                // software renderer; a layer rotates the finished picture.
                layer.enabled: true
                layer.smooth: true
                color: "white"
                border.color: "#f1f3f5"
                border.width: 1
                Rectangle {
                    id: snapshot
                    x: 8; y: 8; width: 120; height: 112
                    color: "#a5d8ff"
                    clip: true
                    Text {
                        anchors.centerIn: parent
                        visible: portrait.status !== Image.Ready
                        text: "🧒"
                        font.family: Theme.emojiFont
                        font.pixelSize: 80
                    }
                    Image {
                        id: portrait
                        objectName: "portrait"
                        anchors.fill: parent
                        source: menu.picture === "" ? "" : movie.url(menu.picture)
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 240
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 122
                    text: "📷"
                    font.family: Theme.emojiFont
                    font.pixelSize: 20
                }
            }
            Rectangle {  // tape
                x: 66; y: 16; width: 48; height: 18
                rotation: 6
                color: "#ffe066"
                opacity: 0.8
            }

            Column {
                x: 10; y: 196; width: 160
                spacing: 10
                Text {
                    width: parent.width
                    text: menu.name === "" ? "我的名片" : menu.name
                    color: Theme.ink
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 30
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                }
                Repeater {
                    model: [["🎂", menu.age, "#ffd8a8"], ["❤️", menu.love, "#ffc9c9"]]
                    Panel {
                        required property var modelData
                        width: parent.width; height: 46
                        radius: 23
                        fill: modelData[2]
                        Text {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData[0]
                            font.family: Theme.emojiFont
                            font.pixelSize: 24
                        }
                        Text {
                            x: 46; width: parent.width - 56
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData[1] === "" ? "···" : modelData[1]
                            color: modelData[1] === "" ? "#adb5bd" : Theme.ink
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 20
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            // Stickers for the photo corner.
            Repeater {
                model: [["🌟", 30], ["🐻", 80], ["🎀", 130]]
                Text {
                    required property var modelData
                    x: modelData[1] - 16; y: 362
                    text: modelData[0]
                    font.family: Theme.emojiFont
                    font.pixelSize: 36
                }
            }
            MouseArea {
                id: cardArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: movie.command("btnDTT", "")
            }
        }

        // The sections and corners, three rows of three. One at a time
        // jumps to say hello.
        TileBoard {
            x: 208; y: 100; width: 633; height: 342
            rows: [3, 3, 3]
            gap: 12
            nudgeInterval: 1800
            tiles: [
                ["btnKTRW",  "🦁", "看图认物"],
                ["btnYWTD",  "📖", "语文天地"],
                ["btnSXLY",  "🔢", "数学乐园"],
                ["btnYYGJ",  "🔤", "英语广角"],
                ["btnYZXLY", "🧩", "益智训练营"],
                ["btnWSQQS", "✂️", "我是巧巧手"],
                ["btnZSDKT", "🌍", "知识大课堂"],
                ["btnMusic", "🎤", "唱儿歌"],
                ["btnzhlx",  "✏️", "综合练习"]
            ]
        }

        Panel {
            visible: slogan.text !== ""
            anchors.horizontalCenter: slogan.horizontalCenter
            y: 446
            width: slogan.implicitWidth + 40
            height: 28
            radius: 14
            fill: "white"
            opacity: 0.75
        }
        Text {
            id: slogan
            objectName: "slogan"
            x: 208; width: 634; y: 446; height: 28
            color: "#2b8a3e"
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 17
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
