import QtQuick
import Lumikid.Movie

// Handcraft together: one step of a paper craft at a time, its picture on
// a sheet of paper and its sentence beside it, with buttons to step back,
// start over, step on and see all the crafts. The contents page shows each
// craft with the picture of its first step.
//
// From the host: "txtbiaoti", "str_pic", "txtneirong", then frame 1;
// "strxml" and "strpath", play head to 2 and frame 3 for the contents.
// To the host: "btnprev", "btnnext", "btnplay", "btnmulu", "btnexit";
// "Listindex" with "iListIndex" set to the craft chosen.
Scene {
    id: craft
    theme: "sunset"
    clouds: 2
    sun: false

    readonly property bool contents: movie.frame === 2
    property var crafts: []

    function loadContents() {
        const items = Catalogue.items(movie.url(movie.get("strxml")))
        crafts = items.map(item => ({ name: item.ChineseName || "",
                                      picture: item.buzhou1_pic ? Qt.atob(item.buzhou1_pic) : "" }))
    }

    Frames {
        actions: ({ 1: function() { stepHop.restart() }, 3: craft.loadContents })
    }

    Stage {
        HomeButton {
            x: 10; y: 8; width: 76; height: 96
        }
        TitleBanner {
            x: 220; y: 10; width: 414; height: 64
            text: craft.contents ? "一起做手工" : (movie.vars.txtbiaoti || "")
            emoji: "✂️"
            color: "#f76707"
        }

        // One step.
        Item {
            id: step
            visible: !craft.contents
            anchors.fill: parent
            transform: Translate { id: stepLift }

            Panel {
                x: 96; y: 84; width: 662; height: 298
                radius: 20
                fill: Theme.paper
                border.color: "#f76707"
                border.width: 4
            }
            Image {
                objectName: "stepPicture"
                x: 112; y: 98; width: 360; height: 270
                source: movie.vars.str_pic ? movie.url(movie.vars.str_pic) : ""
                sourceSize.width: 720
                fillMode: Image.PreserveAspectFit
            }
            Text {
                x: 490; y: 100; width: 252; height: 266
                text: movie.vars.txtneirong || ""
                color: Theme.ink
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.textFont
                font.bold: true
                font.pixelSize: 32
                lineHeight: 1.2
            }
            SequentialAnimation {
                id: stepHop
                NumberAnimation { target: stepLift; property: "y"; to: -10; duration: 110 }
                NumberAnimation { target: stepLift; property: "y"; to: 0; duration: 300; easing.type: Easing.OutBounce }
            }

            Repeater {
                model: [["btnprev", "⬅️", "上一步", "#4dabf7"], ["btnplay", "🔁", "从头看", "#fcc419"],
                        ["btnnext", "➡️", "下一步", "#40c057"], ["btnmulu", "📚", "目录", "#9775fa"]]
                PictureButton {
                    required property var modelData
                    required property int index
                    x: 104 + index * 166; y: 392; width: 150; height: 84
                    command: modelData[0]
                    emoji: modelData[1]
                    label: modelData[2]
                    color: modelData[3]
                }
            }
        }

        // All the crafts.
        Grid {
            visible: craft.contents
            x: 104; y: 92
            columns: 3
            spacing: 16
            Repeater {
                model: craft.crafts
                Panel {
                    required property var modelData
                    required property int index
                    objectName: "craft" + index
                    width: 204; height: 180; radius: 18
                    fill: "white"
                    border.color: Theme.tile(index); border.width: 5
                    Image {
                        x: 12; y: 10; width: 180; height: 122
                        source: parent.modelData.picture ? movie.url(movie.get("strpath") + parent.modelData.picture + ".jpg") : ""
                        sourceSize.width: 360
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        x: 0; y: 136; width: parent.width; height: 36
                        text: parent.modelData.name
                        color: Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                        font.family: Theme.textFont
                        font.bold: true
                        font.pixelSize: 26
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            movie.setVar("iListIndex", String(parent.index))
                            movie.command("Listindex", "")
                        }
                    }
                }
            }
        }
    }
}
