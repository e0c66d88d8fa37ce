/*
 * Checks the number learning window opened from the maths menu. Its three practices are counting,
 * listening and a mixed practice, each started by its own button sent to the fake movie. Scripted
 * random values fix every draw in the order the window takes them. The tests check the variables
 * and frame jumps recorded by the movie, the voices from heard(), and the 1500 ms pause before the
 * next question, driven by advancing the clock. The constructor opens the window and throws away
 * what opening did, so each test sees only what it causes.
 */
#include "windows/AppState.h"
#include "media/SoundEngine.h"
#include "maths/NumberLearningWindow.h"

#include "ProgramFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct NumberLearningTest : ::testing::Test {
    ProgramFixture p;
    NumberLearningWindow *w = nullptr;
    FakeMovie *bg = nullptr;

    NumberLearningTest()
    {
        p.t.sound.setRecordingOpens(true);
        w = qobject_cast<NumberLearningWindow *>(p.openFrom("Tfrmsxly", "btnsdxx"));
        bg = ProgramFixture::background(w);
        // Clearing calls and draining heard() here hides the calls and voices made while opening.
        bg->calls.clear();
        heard();
    }

    // The voices asked for since last time, as "folder/name".
    QStringList heard() { return p.t.takeHeard(); }

    // Keeps only frame jumps. takeCalls empties the record, so each call sees only the jumps since
    // the last one.
    QStringList frames() { return bg->takeCalls().filter(QRegularExpression("^(GotoFrame|TCallFrame)")); }
};

} // namespace

// Answers sent before any question exist are ignored: even after 5000 ms there is no voice and no
// frame.
TEST_F(NumberLearningTest, OpensOnItsMovieAndCountsNoAnswerBeforeTheFirstQuestion)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/BAS10.dll");
    EXPECT_EQ(w->windowTitle(), "数的学习");
    for (const char *answer : {"btnright", "btnright_100", "btn_zonghe_right", "btn_wrong"})
        bg->send(answer);
    p.t.clock.advance(5000);
    EXPECT_TRUE(heard().isEmpty());
    EXPECT_TRUE(frames().isEmpty());
}

// The variables in their order, the frame jump and call, then the title:
// its own voice when there is one, else the general one.
TEST_F(NumberLearningTest, ACountingQuestionHandsItsFieldsOverInOrderAndSpeaksItsTitle)
{
    // Count 3, wrong 5, 7 and 1, the answer to place c, variant 4.
    p.t.random.script({3, 5, 7, 1, 2, 4});
    bg->send("btn_lian_xueshuzi");
    // The answer 3 lands in txt3 because the key is c. The wrong options fill the other places,
    // txt5 and txt6 are emptied, and the picture name joins count 3 with variant 4.
    EXPECT_EQ(bg->calls, QStringList({"SetVariable txt1=7", "SetVariable txt2=5", "SetVariable txt3=3",
                                      "SetVariable txt4=1", "SetVariable txt5=", "SetVariable txt6=",
                                      "SetVariable stra=7", "SetVariable strb=5", "SetVariable strc=3",
                                      "SetVariable strd=1", "SetVariable txt_timu=鸟窝里面有几只小鸟？",
                                      "SetVariable strkey=c",
                                      "SetVariable str_pic_shuzi=" + p.t.state.MovieAppPath + "DATA/picture/xueshu/3_4.png",
                                      "GotoFrame 23", "TCallFrame _root 23"}));
    // No sound file carries the question text, so the general title voice is asked for.
    EXPECT_EQ(heard(), QStringList("biaoti/TY1"));

    // The file only has to exist for the question's own voice to be chosen. Its content is not
    // checked here.
    p.t.writeFile("Data/Sound/biaoti/鸟窝里面有几只小鸟？.mp3", "not a sound");
    p.t.random.script({3, 5, 7, 1, 2, 4});
    bg->send("btn_lian_xueshuzi");
    EXPECT_EQ(heard(), QStringList("biaoti/鸟窝里面有几只小鸟？"));
    bg->send("btn_biaoti");
    EXPECT_EQ(heard(), QStringList("biaoti/鸟窝里面有几只小鸟？"));
}

TEST_F(NumberLearningTest, ARightCountComesBackWithTheNextAfterThePauseAWrongOneOnlyEncourages)
{
    bg->send("btn_lian_xueshuzi");
    // Drains the first question's frames and voice, so only what the answers cause is checked
    // below.
    frames();
    heard();
    p.t.random.script({4});
    bg->send("btn_wrong");
    // A wrong answer only encourages and asks nothing new, so no frame follows.
    EXPECT_EQ(heard(), QStringList("bguse/think4"));
    p.t.random.script({5});
    bg->send("btnright");
    EXPECT_EQ(heard(), QStringList("bguse/right_5"));
    // The next counting question waits 1500 ms after a right answer.
    p.t.clock.advance(1499);
    EXPECT_TRUE(frames().isEmpty());
    p.t.clock.advance(1);
    EXPECT_EQ(frames(), QStringList({"GotoFrame 23", "TCallFrame _root 23"}));
    // The timer stops once it has fired, so only one question follows each right answer.
    EXPECT_FALSE(w->tim_xueshuzi.isEnabled());
}

TEST_F(NumberLearningTest, ListeningSpeaksTheNumberAndItsButtonSaysItAgain)
{
    // 42, then 7, 99 and 0, the answer placed at b.
    p.t.random.script({42, 7, 99, 0, 1});
    bg->send("btn_lian_100");
    // strkey b puts the answer 42 in txt2, among the draws 7, 99 and 0.
    EXPECT_EQ(bg->takeCalls(), QStringList({"SetVariable str_number=42", "SetVariable strkey=b", "SetVariable txt1=7",
                                             "SetVariable txt2=42", "SetVariable txt3=99", "SetVariable txt4=0"}));
    EXPECT_EQ(heard(), QStringList("Number/42"));
    bg->send("speak", "42");
    EXPECT_EQ(heard(), QStringList("Number/42"));
    // A name holding a path is refused, so nothing is voiced.
    bg->send("speak", "../bguse/bg");
    EXPECT_EQ(heard(), QStringList()) << "only a plain name";

    p.t.random.script({0});
    bg->send("btnright_100");
    EXPECT_EQ(heard(), QStringList("bguse/right_0"));
    // Scripts the next question: 12, options 1, 2 and 3, and the answer at a.
    p.t.random.script({12, 1, 2, 3, 0});
    p.t.clock.advance(1500);
    EXPECT_EQ(heard(), QStringList("Number/12"));
    EXPECT_EQ(bg->vars().value("str_number"), "12");
    EXPECT_EQ(bg->vars().value("strkey"), "a");
}

// Each kind of the mixed practice on its frame; the draw that names no kind
// is drawn again; a right answer praises and asks the next at once.
TEST_F(NumberLearningTest, TheMixedPracticeAsksEveryKindOnItsFrame)
{
    p.t.random.script({15, 4, 0});  // no kind, then a number row, missing number
    bg->send("btn_zonghe");
    EXPECT_EQ(frames(), QStringList({"GotoFrame 29", "TCallFrame _root 29"}));
    const QuestionRecord &q = p.t.state.Question;
    EXPECT_EQ(q.QuestionText, "下面的数字顺序中，少了哪个数字？");
    // txt1 to txt6 mirror OptionTexts 0 to 5, and exactly one of them is the "？" place.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bg->vars().value(QStringLiteral("txt%1").arg(i + 1)), q.OptionTexts[i]);
    EXPECT_EQ(QStringList({q.OptionTexts[0], q.OptionTexts[1], q.OptionTexts[2], q.OptionTexts[3], q.OptionTexts[4],
                           q.OptionTexts[5]}).count("？"), 1);
    // The lettered options come from OptionTexts 6 to 9.
    EXPECT_EQ(bg->vars().value("stra"), q.OptionTexts[6]);
    EXPECT_EQ(bg->vars().value("strd"), q.OptionTexts[9]);

    p.t.random.calls.clear();
    p.t.random.script({3, 2, 3});  // a comparison up to 40 from 3
    bg->send("btn_zonghe");
    EXPECT_EQ(frames(), QStringList({"GotoFrame 27", "TCallFrame _root 27"}));
    // Checks the order of draws: the kind among 16, two more draws, then a reseed before the
    // question itself.
    EXPECT_EQ(p.t.random.calls.mid(0, 4), QStringList({"draw(16)", "draw(5)", "draw(11)", "reseed"}));
    EXPECT_EQ(bg->vars().value("stra"), q.OptionTexts[0]);

    p.t.random.calls.clear();
    p.t.random.script({12});  // counting within 20
    bg->send("btn_zonghe");
    EXPECT_EQ(frames(), QStringList({"GotoFrame 31", "TCallFrame _root 31"}));
    EXPECT_EQ(p.t.random.calls.mid(0, 3), QStringList({"draw(16)", "reseed", "draw(19)"}));

    heard();
    // With no script left, 200 right answers each lead at once, with no clock advance, to one of
    // the three kinds' frames.
    for (int i = 0; i < 200; ++i) {
        bg->send("btn_zonghe_right");
        const QStringList shown = frames();
        ASSERT_EQ(shown.size(), 2) << i;
        EXPECT_TRUE(shown[0] == "GotoFrame 27" || shown[0] == "GotoFrame 29" || shown[0] == "GotoFrame 31") << i;
    }
    EXPECT_TRUE(heard().first().startsWith("bguse/right_"));
}

TEST_F(NumberLearningTest, ChoosingAnotherPracticeCallsOffTheQuestionOnItsWay)
{
    bg->send("btn_lian_xueshuzi");
    // A right answer starts the 1500 ms wait for the next counting question. Switching to
    // listening must call it off.
    bg->send("btnright");
    bg->send("btn_lian_100");
    frames();
    p.t.clock.advance(3000);
    EXPECT_TRUE(frames().isEmpty()) << "no counting question over the listening";
    bg->send("btnright_100");
    // Likewise, the listening question pending after this right answer must not replace str_number
    // once the mixed practice has started.
    bg->send("btn_zonghe");
    const QString number = bg->vars().value("str_number");
    p.t.clock.advance(3000);
    EXPECT_EQ(bg->vars().value("str_number"), number);
}

TEST_F(NumberLearningTest, ClosingCallsOffThePendingQuestionAndBringsTheMathsMenuBack)
{
    AppWindow *menu = p.t.windows.find("Tfrmsxly");
    bg->send("btn_lian_xueshuzi");
    bg->send("btnright");
    // The menu is off screen while the practice window is open.
    EXPECT_TRUE(menu->isOffScreen());
    // A QPointer turns null when the window is deleted, which shows that closing frees it.
    QPointer<NumberLearningWindow> window = w;
    bg->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(p.t.windows.foreground(), menu);
}
