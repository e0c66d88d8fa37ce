import QtQuick
import Lumikid.Movie

// The profile card: the child's picture in a big frame, her name, her age
// (a row of numbers to tap) and what she likes, with stickers and three
// pictures of her own to choose from along the bottom.
//
// From the host: "strpath" (the stickers' folder), "stra", "strb", "strc"
// (her own pictures), "str_selfimg", "str_name", "str_age", "str_love",
// then frame 0; "str_tran" and frame 0 of "film_zdy1" when an own picture
// was replaced.
// To the host: "myself" (the picture tapped), "btnself1" to "btnself3"
// (choose an own picture), "btnsave" (name$age$hobby), "btnsavenamenone"
// (a name shorter than two characters), "btnexit".
Scene {
    id: card
    theme: "candy"
    clouds: 2
    sun: false

    readonly property var stickers: 8
    property string picture
    property var own: ["", "", ""]
    property int fresh: 0      // the own picture just replaced, 1 to 3

    function readVariables() {
        picture = movie.get("str_selfimg")
        name.text = movie.get("str_name")
        age.value = movie.get("str_age")
        love.text = movie.get("str_love")
        readOwn()
    }
    function readOwn() {
        own = [movie.get("stra"), movie.get("strb"), movie.get("strc")]
    }
    function choose(path) {
        picture = path
        chosenHop.restart()
        movie.command("myself", path)
    }
    readonly property bool nameTooShort: name.text.trim().length < 2

    Frames { actions: ({ 0: card.readVariables }) }
    Frames {
        target: "film_zdy1"
        actions: ({ 0: function() { card.readOwn(); card.fresh = parseInt(movie.get("str_tran")) || 0; ownHop.restart() } })
    }

    Stage {
        HomeButton {
            x: 10; y: 8; width: 76; height: 96
        }
        TitleBanner {
            x: 292; y: 12; width: 270; height: 62
            text: "大头贴"
            emoji: "📸"
            color: "#f783ac"
        }

        // The card itself.
        Panel {
            x: 100; y: 84; width: 654; height: 262
            radius: 22
            fill: Theme.paper
            border.color: "#f783ac"
            border.width: 5
        }
        // The picture, pinned to the card.
        Rectangle {
            id: frame
            objectName: "picture"
            x: 122; y: 100; width: 200; height: 228
            rotation: -3
            color: "white"
            border.color: "#dee2e6"; border.width: 2
            transform: Translate { id: chosenLift }
            Rectangle {
                x: 12; y: 12; width: 176; height: 176
                color: "#a5d8ff"
                clip: true
                Text {
                    anchors.centerIn: parent
                    visible: photo.status !== Image.Ready
                    text: "🧒"
                    font.family: Theme.emojiFont
                    font.pixelSize: 110
                }
                Image {
                    id: photo
                    anchors.fill: parent
                    source: card.picture === "" ? "" : movie.url(card.picture)
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 352
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 192
                text: name.text === "" ? "我" : name.text
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 24
                width: 180
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            SequentialAnimation {
                id: chosenHop
                NumberAnimation { target: chosenLift; property: "y"; to: -14; duration: 120 }
                NumberAnimation { target: chosenLift; property: "y"; to: 0; duration: 320; easing.type: Easing.OutBounce }
            }
        }

        // Name, age and what she likes.
        Column {
            x: 346; y: 100
            spacing: 12

            Row {
                spacing: 10
                transform: Translate { id: nameNudge }
                Text { text: "🧒"; font.family: Theme.emojiFont; font.pixelSize: 40; width: 52 }
                Panel {
                    width: 330; height: 56; radius: 14
                    fill: "white"
                    border.color: name.activeFocus ? "#f783ac" : "#ced4da"; border.width: 3
                    TextInput {
                        id: name
                        objectName: "name"
                        anchors.fill: parent
                        anchors.margins: 10
                        verticalAlignment: TextInput.AlignVCenter
                        font.family: Theme.textFont
                        font.pixelSize: 28
                        color: Theme.ink
                        maximumLength: 12
                    }
                    Text {
                        anchors.fill: parent
                        anchors.margins: 10
                        verticalAlignment: Text.AlignVCenter
                        visible: name.text === "" && !name.activeFocus
                        text: "名字"
                        color: "#adb5bd"
                        font.family: Theme.textFont
                        font.pixelSize: 26
                    }
                }
                SequentialAnimation {
                    id: nameShake
                    NumberAnimation { target: nameNudge; property: "x"; to: -12; duration: 70 }
                    NumberAnimation { target: nameNudge; property: "x"; to: 12; duration: 110 }
                    NumberAnimation { target: nameNudge; property: "x"; to: 0; duration: 70 }
                }
            }
            Row {
                id: age
                property string value
                spacing: 6
                Text { text: "🎂"; font.family: Theme.emojiFont; font.pixelSize: 40; width: 56 }
                Repeater {
                    model: 8
                    Panel {
                        required property int index
                        readonly property string years: String(index + 1)
                        objectName: "age" + years
                        width: 36; height: 52; radius: 12
                        fill: age.value === years ? "#fcc419" : "white"
                        border.color: age.value === years ? "#f08c00" : "#ced4da"; border.width: 3
                        scale: age.value === years ? 1.12 : 1
                        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
                        Text {
                            anchors.centerIn: parent
                            text: parent.years
                            color: Theme.ink
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: 26
                        }
                        MouseArea { anchors.fill: parent; onClicked: age.value = parent.years }
                    }
                }
                Text {
                    text: "岁"
                    color: Theme.ink
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: 28
                    height: 52
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Row {
                spacing: 10
                Text { text: "❤️"; font.family: Theme.emojiFont; font.pixelSize: 40; width: 52 }
                Panel {
                    width: 330; height: 56; radius: 14
                    fill: "white"
                    border.color: love.activeFocus ? "#f783ac" : "#ced4da"; border.width: 3
                    TextInput {
                        id: love
                        objectName: "love"
                        anchors.fill: parent
                        anchors.margins: 10
                        verticalAlignment: TextInput.AlignVCenter
                        font.family: Theme.textFont
                        font.pixelSize: 28
                        color: Theme.ink
                        maximumLength: 20
                    }
                    Text {
                        anchors.fill: parent
                        anchors.margins: 10
                        verticalAlignment: Text.AlignVCenter
                        visible: love.text === "" && !love.activeFocus
                        text: "我喜欢……"
                        color: "#adb5bd"
                        font.family: Theme.textFont
                        font.pixelSize: 26
                    }
                }
            }
        }
        // A name needs two characters at least: the button then says so.
        PictureButton {
            x: 600; y: 256; width: 140; height: 80
            command: card.nameTooShort ? "btnsavenamenone" : "btnsave"
            args: card.nameTooShort ? "" : name.text.trim() + "$" + age.value + "$" + love.text.trim()
            emoji: "💾"
            label: "保存"
            color: "#40c057"
            onClicked: if (card.nameTooShort) nameShake.restart()
        }

        // Stickers, then her own pictures.
        Row {
            x: 44; y: 362
            spacing: 8
            Repeater {
                model: card.stickers
                Panel {
                    required property int index
                    readonly property string folder: movie.vars.strpath || ""
                    readonly property string path: folder === "" ? "" : folder + (index + 1) + ".png"
                    objectName: "sticker" + (index + 1)
                    width: 62; height: 62; radius: 12
                    fill: "white"
                    border.color: card.picture === path ? "#f783ac" : "#dee2e6"
                    border.width: card.picture === path ? 5 : 2
                    Image {
                        anchors.fill: parent
                        anchors.margins: 5
                        source: parent.path === "" ? "" : movie.url(parent.path)
                        sourceSize.width: 112
                        fillMode: Image.PreserveAspectFit
                    }
                    MouseArea { anchors.fill: parent; onClicked: card.choose(parent.path) }
                }
            }
        }
        Row {
            id: ownRow
            x: 626; y: 350
            spacing: 8
            transform: Translate { id: ownLift }
            Repeater {
                model: 3
                Panel {
                    required property int index
                    readonly property string path: card.own[index] || ""
                    objectName: "own" + (index + 1)
                    width: 52; height: 82; radius: 10
                    fill: path === "" ? "#fff0f6" : "white"
                    border.color: card.fresh === index + 1 ? "#f59f00" : "#f783ac"
                    border.width: card.fresh === index + 1 ? 4 : 2
                    Image {
                        visible: parent.path !== ""
                        x: 4; y: 4; width: 44; height: 52
                        source: parent.path === "" ? "" : movie.url(parent.path)
                        sourceSize.width: 88
                        fillMode: Image.PreserveAspectCrop
                        MouseArea { anchors.fill: parent; onClicked: card.choose(parent.parent.path) }
                    }
                    Text {
                        visible: parent.path === ""
                        x: 0; y: 6; width: 52; height: 48
                        text: "➕"
                        horizontalAlignment: Text.AlignHCenter
                        font.family: Theme.emojiFont
                        font.pixelSize: 28
                    }
                    // The folder under each: choose a picture from the computer.
                    Text {
                        x: 0; y: 56; width: 52; height: 24
                        text: "📂"
                        horizontalAlignment: Text.AlignHCenter
                        font.family: Theme.emojiFont
                        font.pixelSize: 20
                    }
                    MouseArea {
                        x: 0; y: parent.path === "" ? 0 : 56
                        width: 52; height: parent.path === "" ? 82 : 26
                        onClicked: movie.command("btnself" + (parent.index + 1), "")
                    }
                }
            }
            SequentialAnimation {
                id: ownHop
                NumberAnimation { target: ownLift; property: "y"; to: -10; duration: 120 }
                NumberAnimation { target: ownLift; property: "y"; to: 0; duration: 300; easing.type: Easing.OutBounce }
            }
        }
    }
}
