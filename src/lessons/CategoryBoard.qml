import QtQuick
import Lumikid.Movie

// The category lessons: the lesson plays on the left; on the right a badge
// shows which corner the child is in (the window names it by its folder
// code, str_type), above the buttons to step, hear again and open the
// directory.
LessonBoard {
    id: board
    lessonArea: Qt.rect(75, 72, 518, 389)
    theme: "meadow"
    directory: true

    // Each category's name, picture and colour, by its folder code.
    readonly property var categories: ({
        dzg: ["弟子规", "📜", "#e8590c"],
        ywyx: ["语文游戏", "📝", "#f59f00"],
        tonghua: ["童话故事", "🏰", "#cc5de8"],
        cstory: ["寓言故事", "🦊", "#f76707"],
        estory: ["英语故事", "📖", "#1c7ed6"],
        kllx: ["快乐连线", "🔗", "#0ca678"],
        bzyzb: ["布置与装扮", "🎀", "#e64980"],
        qwts: ["趣味填色", "🖍️", "#f08c00"],
        gwxzz: ["跟我学折纸", "🪭", "#d6336c"],
        qssky: ["轻松说口语", "💬", "#1098ad"],
        qwyx: ["趣味游戏", "🎲", "#7950f2"],
        sxyx: ["数学游戏", "🎯", "#fd7e14"],
        sxjt: ["数学讲堂", "🧮", "#4263eb"],
        txtd: ["图形天地", "🔷", "#12b886"],
        qqb: ["七巧板", "🧩", "#ae3ec9"],
        kjyfw: ["空间与方位", "🧭", "#2f9e44"]
    })
    readonly property var category: categories[movie.vars.str_type || ""] || ["", "📚", "#4dabf7"]

    accent: category[2]
    titleEmoji: category[1]

    // Which corner this is.
    Panel {
        objectName: "badge"
        x: 606; y: 90; width: 204; height: 264
        radius: 18
        fill: Theme.paper
        border.color: board.accent
        border.width: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            text: board.category[1]
            font.family: Theme.emojiFont
            font.pixelSize: 110
        }
        Text {
            objectName: "categoryName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 168
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            text: board.category[0]
            font.family: Theme.textFont
            font.bold: true
            font.pixelSize: 32
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            color: board.accent
        }
    }

    LessonSteps { x: 606; y: 376; spacing: 6; buttonWidth: 64 }
}
