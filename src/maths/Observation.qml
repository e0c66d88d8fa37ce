import QtQuick
import Lumikid.Movie

// Observation and imagination: a picture, its question and four choices A
// to D. The host sets the question's variables and calls frame 1; the key's
// tile sends "btnright", another "btn_wrong". "btntopic" hears the question
// again, "btnautoread" (1 or 0) reads each new question aloud or not.
Scene {
    id: root
    theme: "meadow"
    horizon: 0.86
    sunX: 0.95
    sunY: 0.08

    property string question: ""

    function v(name) { const value = movie.get(name); return value === undefined ? "" : String(value) }

    function takeQuestion() {
        question = v("str_timu")
        board.key = v("strkey")
        board.choices = [v("txta"), v("txtb"), v("txtc"), v("txtd")]
        board.picture = v("str_pic_guancha")
        board.ask()
    }

    Frames {
        actions: ({ 1: () => root.takeQuestion() })
    }

    Stage {
        HomeButton {}
        HearAgainButton {}
        ReadAloudButton { x: 170; y: 6; width: 70; height: 92 }
        ScoreCounters { x: 300; y: 26 }

        QuestionBar { x: 44; y: 104; width: 766; height: 46; emoji: "🔍"; text: root.question }

        PictureChoices {
            id: board
            x: 44; y: 158; width: 766; height: 314
            onAnsweredRight: praise.start(["真棒！", "看得真仔细！", "答对啦！", "你真行！"][Math.floor(Math.random() * 4)])
        }

        StarBurst { id: praise }
    }
}
