import QtQuick
import Lumikid.Movie

// The directory: every item of a lesson catalogue as a big numbered card,
// with its picture where there is one. A tap on a card chooses that item.
// The host sets "strxml" (the catalogue) and "strpath" (the picture folder),
// then calls frame 0.
Scene {
    id: directory
    theme: "candy"
    sun: false
    clouds: 2
    flowers: false

    property string title
    property bool loaded: false

    Frames {
        actions: ({ 0: directory.load })
    }

    ListModel { id: items }

    function load() {
        items.clear()
        loaded = false
        const source = movie.get("strxml")
        title = source.replace(/\\/g, "/").split("/").pop().replace(/\.xml$/i, "")
        // A local file, read at once: the cards are there with the frame.
        for (const item of Catalogue.items(source === "" ? "" : movie.url(source)))
            items.append({ name: nameOf(item) })
        grid.positionViewAtBeginning()
        loaded = true
    }

    // The first of the name attributes that the item has, decoded.
    function nameOf(item) {
        for (const key of ["ChineseName", "HanZi", "name", "Title"]) {
            if (item[key] !== undefined)
                return decoded(item[key])
        }
        return ""
    }

    // Base64 of UTF-8 text becomes that text; anything else stays as it is.
    // Qt.atob reads the bytes as UTF-8 and puts U+FFFD where they are not.
    // Plain words can be valid base64 too ("Kids" gives "*'l"), so decoded
    // text must read back to the same letters and look like a name: some
    // non-ASCII text, or ASCII words and simple punctuation.
    function decoded(value) {
        const compact = value.replace(/\s+/g, "")
        if (compact === "" || compact.length % 4 === 1 || !/^[A-Za-z0-9+\/]+={0,2}$/.test(compact))
            return value
        const text = Qt.atob(compact)
        if (text === "" || text.indexOf("\uFFFD") >= 0 || /[\u0000-\u001f\u007f]/.test(text)
                || Qt.btoa(text).replace(/=+$/, "") !== compact.replace(/=+$/, ""))
            return value
        const words = /^[A-Za-z0-9 ,.'!?&()-]*[A-Za-z][A-Za-z0-9 ,.'!?&()-]*$/
        return /[^\u0000-\u007f]/.test(text) || words.test(text) ? text : value
    }

    // The item's picture in the picture folder, or "" when it has none.
    function pictureFor(name) {
        const folder = movie.get("strpath")
        if (name === "" || folder === "" || /[\/\\]|\.\./.test(name))
            return ""
        const url = movie.url(folder + name + ".png").toString()
        // Asking first keeps a missing picture from being reported.
        return Catalogue.exists(url) ? url : ""
    }

    function choose(index) {
        movie.setVar("iListIndex", String(index))
        movie.command("Listindex")
    }

    Stage {
        TitleBanner {
            x: 187; y: 8; width: 480; height: 72
            text: directory.title === "" ? "目录" : directory.title
            emoji: "📚"
            color: "#7950f2"
        }

        Panel {
            id: board
            x: 14; y: 88; width: 826; height: 384
            radius: 26
            fill: "#fffaf0"
            border.color: "white"
            border.width: 5
        }

        GridView {
            id: grid
            objectName: "cards"
            x: board.x + 14; y: board.y + 12
            width: 712; height: board.height - 24
            clip: true
            cellWidth: width / 5
            cellHeight: height / 3
            boundsBehavior: Flickable.StopAtBounds
            model: items

            delegate: Item {
                id: card
                required property int index
                required property string name
                readonly property string picture: directory.pictureFor(name)
                readonly property bool pictured: photo.status === Image.Ready
                objectName: "item" + index
                width: grid.cellWidth
                height: grid.cellHeight

                Item {
                    anchors.fill: parent
                    anchors.margins: 6
                    scale: tap.pressed ? 0.92 : 1
                    Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack; easing.overshoot: 3 } }

                    Panel {
                        anchors.fill: parent
                        anchors.topMargin: 5
                        anchors.bottomMargin: -4
                        radius: 18
                        fill: Qt.darker(Theme.tile(card.index), 1.3)
                        opacity: 0.35
                    }
                    Panel {
                        id: face
                        anchors.fill: parent
                        radius: 18
                        fillTop: "white"
                        fill: Qt.lighter(Theme.tile(card.index), 1.45)
                        border.color: Theme.tile(card.index)
                        border.width: 4

                        Image {
                            id: photo
                            x: 8; y: 8
                            width: parent.width - 16
                            height: parent.height * 0.62
                            visible: card.pictured
                            source: card.picture
                            fillMode: Image.PreserveAspectFit
                            sourceSize.height: 160
                            smooth: true
                        }
                        Text {
                            x: 8
                            width: parent.width - 16
                            y: card.pictured ? parent.height * 0.66 : 20
                            height: card.pictured ? parent.height * 0.3 : parent.height - 30
                            text: card.name
                            color: Theme.ink
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: card.pictured ? 22 : 30
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 10
                            wrapMode: Text.Wrap
                            maximumLineCount: card.pictured ? 1 : 3
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    // The item's number in a disc on the corner.
                    Rectangle {
                        x: -4; y: -4
                        width: 30; height: 30; radius: 15
                        color: Theme.tile(card.index)
                        border.color: "white"
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            text: card.index + 1
                            color: "white"
                            font.family: Theme.textFont
                            font.bold: true
                            font.pixelSize: card.index < 99 ? 16 : 11
                        }
                    }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: directory.choose(card.index)
                }
            }
        }

        Column {
            anchors.centerIn: board
            visible: directory.loaded && items.count === 0
            spacing: 8
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "🙈"
                font.family: Theme.emojiFont
                font.pixelSize: 96
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "这里还没有内容"
                color: Theme.ink
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 30
            }
        }

        // Big arrows to turn the page up and down.
        Repeater {
            model: [["pageUp", "▲", -1], ["pageDown", "▼", 1]]
            Item {
                id: arrow
                required property var modelData
                required property int index
                readonly property bool useful: modelData[2] < 0 ? !grid.atYBeginning : !grid.atYEnd
                objectName: modelData[0]
                visible: grid.contentHeight > grid.height + 1
                x: 752; y: index === 0 ? 104 : 384
                width: 72; height: 72
                opacity: useful ? 1 : 0.35
                scale: turn.pressed ? 0.88 : 1
                Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: -4
                    radius: width / 2
                    color: "#5f3dc4"
                    opacity: 0.35
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#9775fa"
                    border.color: "white"
                    border.width: 4
                    Text {
                        anchors.centerIn: parent
                        text: arrow.modelData[1]
                        color: "white"
                        font.family: Theme.textFont
                        font.pixelSize: 36
                    }
                }
                MouseArea {
                    id: turn
                    anchors.fill: parent
                    enabled: arrow.useful
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        const page = Math.round(grid.height / grid.cellHeight) * grid.cellHeight
                        const end = grid.originY + Math.max(0, grid.contentHeight - grid.height)
                        scroll.to = Math.max(grid.originY, Math.min(end, grid.contentY + arrow.modelData[2] * page))
                        scroll.restart()
                    }
                }
            }
        }
        PictureButton {
            x: 770; y: 4; width: 70; height: 90
            shape: "round"
            command: "btnexit"
            emoji: "✖️"
            label: "关闭"
            color: "#ff8787"
        }

        NumberAnimation {
            id: scroll
            target: grid
            property: "contentY"
            duration: 350
            easing.type: Easing.OutCubic
        }
    }
}
