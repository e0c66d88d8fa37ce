import QtQuick
import Lumikid.Movie

// Mixed practice of one subject ("strtype"): the host shows each question
// on frame 0 (Topic, Pic, stra to strd, strkey, speak) and plays its voice;
// the key's tile sends "btnright", another "btn_wrong"; "speak" hears the
// question again. The window's category box sits at the top right.
Scene {
    id: root
    theme: "meadow"
    horizon: 0.86
    sunX: 0.05
    sunY: 0.08

    property string question: ""
    property string subject: movie.vars.strtype === undefined ? "" : movie.vars.strtype
    readonly property var subjectEmoji: ({ "语文": "📖", "数学": "🔢", "英语": "🔤", "百科": "🌍" })

    function v(name) { const value = movie.get(name); return value === undefined ? "" : String(value) }

    function takeQuestion() {
        question = v("Topic")
        board.key = v("strkey")
        board.choices = [v("stra"), v("strb"), v("strc"), v("strd")]
        board.picture = v("Pic")
        board.ask()
    }

    Frames {
        actions: ({ 0: () => root.takeQuestion() })
    }

    Stage {
        HomeButton {}
        HearAgainButton {
            command: "speak"
        }
        ScoreCounters { x: 256; y: 26 }

        QuestionBar {
            x: 44; y: 104; width: 766; height: 46
            emoji: root.subjectEmoji[root.subject] || "📝"
            text: root.question
        }

        PictureChoices {
            id: board
            x: 44; y: 158; width: 766; height: 314
            onAnsweredRight: praise.start(["真棒！", "答对啦！", "好厉害！", "你真行！"][Math.floor(Math.random() * 4)])
        }

        StarBurst { id: praise }
    }
}
