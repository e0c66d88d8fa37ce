#include "windows/AppState.h"
#include "media/SoundEngine.h"
#include "maths/PatternPuzzleWindow.h"

#include "ProgramFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct PatternWindowTest : ::testing::Test {
    ProgramFixture p;
    PatternPuzzleWindow *w = nullptr;
    FakeMovie *bg = nullptr;

    PatternWindowTest()
    {
        p.t.sound.setRecordingOpens(true);
        open();
    }

    void open()
    {
        w = qobject_cast<PatternPuzzleWindow *>(p.openFrom("Tfrmsxly", "btnzzgl"));
        bg = ProgramFixture::background(w);
        bg->calls.clear();
        heard();
    }

    QStringList heard() { return p.t.takeHeard(); }

    // Level 1 row 0 (gap 2 3 4 5 6) in order, the answer 1 at b, wrong
    // options 5, 15, 7; then the first of the two layouts.
    void scriptFirstRow() { p.t.random.script({1, 0, 0, 5, 15, 7, 0}); }
};

} // namespace

TEST_F(PatternWindowTest, BeforeTheFirstPracticeOfTheRunNothingIsAskedOrCounted)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/BAS4.dll");
    EXPECT_EQ(w->windowTitle(), "找规律");
    bg->send("btnright");
    bg->send("btn_wrong");
    bg->send("btn_fanwei", "50以内");
    p.t.clock.advance(5000);
    EXPECT_TRUE(bg->calls.isEmpty());
    EXPECT_TRUE(heard().isEmpty());
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    EXPECT_TRUE(p.t.state.PatternTopic.isEmpty());
}

// The row in its variables, "？" at the gap last, on a frame of six places;
// the title 800 ms after the start; a wrong answer's popup names the
// missing number, not the letter.
TEST_F(PatternWindowTest, ANumberRowPracticeAsksCountsAndShowsTheMissingNumber)
{
    scriptFirstRow();
    bg->send("btn_yunsuan");
    EXPECT_EQ(p.t.state.PatternTopic, "20以内");
    p.t.clock.advance(499);
    EXPECT_TRUE(bg->calls.isEmpty());
    p.t.clock.advance(1);
    EXPECT_EQ(bg->takeCalls(),
              QStringList({"SetVariable txt1=-1", "SetVariable txt2=2", "SetVariable txt3=3", "SetVariable txt4=4",
                           "SetVariable txt5=5", "SetVariable txt6=6", "SetVariable txt7=-100", "SetVariable txt8=-100",
                           "SetVariable txta=5", "SetVariable txtb=1", "SetVariable txtc=15", "SetVariable txtd=7",
                           "SetVariable strkey=b", "SetVariable txt_total=0", "SetVariable txt_right=0",
                           "SetVariable txt_wrong=0", "SetVariable txt1=？", "GotoFrame 4"}));
    p.t.clock.advance(300);
    EXPECT_EQ(heard(), QStringList("biaoti/zgl_wz"));

    p.t.random.script({2});
    bg->send("btn_wrong");
    bg->send("btnright");  // the same question: no second count
    EXPECT_EQ(heard(), QStringList("bguse/wrong_2"));
    p.t.random.script({0, 45, 1, 3, 12, 4, 1});  // level 1 row 45 reversed, the second layout
    p.t.clock.advance(500);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "1") << "the number of the row answered";
    EXPECT_EQ(bg->vars().value("txt6"), "？");
    EXPECT_EQ(bg->vars().value("txt1"), "10");
    EXPECT_EQ(bg->vars().value("txt_wrong"), "1");
    EXPECT_EQ(bg->calls.last(), "GotoFrame 8");

    p.t.random.script({5});
    bg->send("btnright");
    EXPECT_EQ(heard(), QStringList("bguse/right_5"));
    bg->calls.clear();
    p.t.clock.advance(500);
    EXPECT_EQ(bg->vars().value("txt_right"), "1");
    EXPECT_EQ(bg->vars().value("txt_total"), "2");
    EXPECT_EQ(p.t.dialogs.shown().size(), 1);
}

// Pictures: the letters, the picture and frame 11; the popup shows the
// capital letter; the level applies from the next question on.
TEST_F(PatternWindowTest, PicturePatternsTakeTheirLevelAndShowTheCapitalLetter)
{
    bg->send("btn_nandu", "2");
    bg->send("btn_nandu", "7");
    bg->send("btn_nandu", "x");
    EXPECT_EQ(w->level(), 2);
    p.t.random.script({1});  // Hard picture 2: d
    bg->send("btn_fanwei", "图形找规律");
    p.t.clock.advance(500);
    EXPECT_EQ(bg->takeCalls(),
              QStringList({"SetVariable strkey=d", "SetVariable txta=A", "SetVariable txtb=B", "SetVariable txtc=C",
                           "SetVariable txtd=D", "SetVariable txt_total=0", "SetVariable txt_right=0",
                           "SetVariable txt_wrong=0",
                           "SetVariable str_pic_Zhaoguilu=" + p.t.state.MovieAppPath + "DATA/picture/ZhaoGuilu/Hard/2.png",
                           "GotoFrame 11", "TCallFrame _root 11"}));
    p.t.clock.advance(300);
    EXPECT_EQ(heard(), QStringList("biaoti/zgl_tx"));
    bg->send("btntopic");
    EXPECT_EQ(heard(), QStringList("biaoti/zgl_tx"));
    bg->send("btn_wrong");
    p.t.clock.advance(500);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "D");
}

// The topic stays for the next window of the run; range, level and
// counters start again; closing stops the voice and what was pending.
TEST_F(PatternWindowTest, TheTopicOutlivesTheWindowAndClosingReturnsToTheMenu)
{
    bg->send("btn_nandu", "2");
    bg->send("btn_fanwei", "1000以内");
    EXPECT_EQ(w->range(), 1000);
    p.t.clock.advance(500);
    bg->send("btnright");
    AppWindow *menu = p.t.windows.find("Tfrmsxly");
    bg->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(p.t.windows.foreground(), menu);
    p.t.clock.advance(5000);  // the timers went with the window
    EXPECT_EQ(p.t.state.PatternTopic, "1000以内");

    open();
    EXPECT_EQ(w->range(), 20);
    EXPECT_EQ(w->level(), 1);
    EXPECT_EQ(w->counters().total, 0);
}
