/*
 * Checks the arithmetic drill window opened from the Tfrmsxly menu. A practice starts only once an
 * operation is chosen with btn_yunsuan or btn_fanwei; virtual-clock timers then ask questions,
 * count answers and show the answer to a wrong one. Tests script the random draws just before the
 * timer that uses them fires, and read the movie's variables and call log. The chosen operation
 * survives in the shared app state, while range and counters belong to each window.
 */
#include "windows/AppState.h"
#include "media/SoundEngine.h"
#include "maths/ArithmeticDrillWindow.h"

#include "ProgramFixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct ArithmeticDrillTest : ::testing::Test {
    ProgramFixture p;

    // Clears the calls made while opening so each test sees only what its own events cause.
    ArithmeticDrillWindow *open()
    {
        auto *w = qobject_cast<ArithmeticDrillWindow *>(p.openFrom("Tfrmsxly", "btnsdys"));
        ProgramFixture::background(w)->calls.clear();
        return w;
    }

    // Addition within 10, form 0: 3 + 4.
    void scriptThreePlusFour() { p.t.random.script({0, 3, 4}); }
};

} // namespace

// Answer and next events before any operation is chosen are dropped, even after 5 s of timers.
TEST_F(ArithmeticDrillTest, BeforeTheFirstPracticeOfTheRunNothingIsAskedOrCounted)
{
    ArithmeticDrillWindow *w = open();
    ASSERT_NE(w, nullptr);
    FakeMovie *bg = ProgramFixture::background(w);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/BAS1.dll");
    EXPECT_EQ(w->windowTitle(), "数的运算");
    bg->send("btn_next");
    bg->send("btnright");
    bg->send("btn_wrong");
    p.t.clock.advance(5000);
    EXPECT_TRUE(bg->calls.isEmpty());
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    EXPECT_EQ(w->counters().total, 0);
    EXPECT_TRUE(p.t.state.DrillOperation.isEmpty());
}

// The first question 20 ms after the start, the title voice at 800 ms; a
// right answer brings the next 2 s later, a wrong one the popup with its
// own answer 1 ms later and the next question at once, counted.
TEST_F(ArithmeticDrillTest, APracticeAsksCountsAndShowsTheAnswerOfAWrongOne)
{
    ArithmeticDrillWindow *w = open();
    FakeMovie *bg = ProgramFixture::background(w);
    p.t.sound.setRecordingOpens(true);
    scriptThreePlusFour();
    bg->send("btn_yunsuan");
    // The default operation is stored as soon as btn_yunsuan arrives, before any question is
    // asked.
    EXPECT_EQ(p.t.state.DrillOperation, "加法");
    p.t.clock.advance(19);
    EXPECT_TRUE(bg->calls.isEmpty());
    p.t.clock.advance(1);
    // Question text and key come first; then the input is emptied and the three counters are shown
    // at 0 before the frame jump.
    EXPECT_EQ(bg->takeCalls(), QStringList({"SetVariable txt_timu=3＋4＝(     )", "SetVariable strkey=7",
                                             "SetVariable str_input=", "SetVariable txt_total=0",
                                             "SetVariable txt_right=0", "SetVariable txt_wrong=0", "GotoFrame 2"}));
    p.t.clock.advance(780);
    // 780 ms after the 20 ms question makes 800 ms; takeOpened drains the list, so the second call
    // returns nothing.
    ASSERT_EQ(p.t.sound.takeOpened().size(), 1u);
    EXPECT_TRUE(p.t.sound.takeOpened().empty());

    bg->send("btnright");
    bg->send("btnright");  // the same question again: no second count
    p.t.clock.advance(1999);
    EXPECT_TRUE(bg->calls.isEmpty());
    // Scripted one ms before the 2 s delay ends, so the next question uses form 3 with 2, 1 and 5,
    // and that form jumps to frame 5.
    p.t.random.script({3, 2, 1, 5});  // 2 + 1 + 5
    p.t.clock.advance(1);
    EXPECT_EQ(bg->vars().value("txt_timu"), "2＋1＋5＝(     )");
    EXPECT_EQ(bg->vars().value("txt_total"), "1");
    EXPECT_EQ(bg->vars().value("txt_right"), "1");
    EXPECT_EQ(bg->calls.last(), "GotoFrame 5");
    bg->calls.clear();

    bg->send("btn_wrong");
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    // The wrong answer is reported 1 ms later, when the next question is drawn; 3 + 4 is scripted
    // for it so the popup can be shown to carry 8 = 2 + 1 + 5 rather than 7.
    scriptThreePlusFour();
    p.t.clock.advance(1);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].title, "答错啦！");
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "8") << "the answer of the question answered, not of the next";
    EXPECT_EQ(bg->vars().value("txt_timu"), "3＋4＝(     )");
    EXPECT_EQ(bg->vars().value("txt_total"), "2");
    EXPECT_EQ(bg->vars().value("txt_wrong"), "1");
    // After a wrong answer, the question timer tim_chuti is left with a 2000 ms interval and tag
    // 0.
    EXPECT_EQ(w->tim_chuti.interval(), 2000);
    EXPECT_EQ(w->tim_chuti.tag, 0);

    bg->calls.clear();
    bg->send("btn_next");
    p.t.clock.advance(2000);
    EXPECT_EQ(bg->calls.filter("GotoFrame").size(), 1);
    EXPECT_EQ(bg->vars().value("txt_total"), "2") << "skipping counts nothing";
}

TEST_F(ArithmeticDrillTest, TheChooserSetsOperationAndRangeAndIgnoresWhatItDoesNotKnow)
{
    ArithmeticDrillWindow *w = open();
    FakeMovie *bg = ProgramFixture::background(w);
    // Each of these is dropped: a range of 7, the operation 取模, a missing range, a non-number and
    // an extra field all leave the drill unstarted.
    for (const char *args : {"乘法,7", "取模,10", "减法", "减法,abc", "", "减法,20,3"})
        bg->send("btn_fanwei", QString::fromUtf8(args));
    p.t.clock.advance(100);
    EXPECT_TRUE(bg->calls.isEmpty());
    EXPECT_TRUE(p.t.state.DrillOperation.isEmpty());

    // Answering before a valid choice counts nothing, so txt_total stays 0 below.
    bg->send("btnright");
    bg->send("btn_fanwei", "减法,20");
    EXPECT_EQ(p.t.state.DrillOperation, "减法");
    EXPECT_EQ(w->range(), 20);
    p.t.random.calls.clear();
    p.t.clock.advance(20);
    // draw(6) picks the form and draw(21) the first operand, range 20 plus one.
    EXPECT_EQ(p.t.random.calls.mid(0, 3), QStringList({"reseed", "draw(6)", "draw(21)"}));
    EXPECT_EQ(bg->vars().value("txt_total"), "0");

    for (const QString &name : ArithmeticDrillWindow::operationNames()) {
        bg->send("btn_fanwei", name + ",100");
        p.t.clock.advance(20);
        EXPECT_EQ(p.t.state.DrillOperation, name);
        EXPECT_FALSE(bg->vars().value("txt_timu").isEmpty()) << name.toStdString();
    }
}

// The operation stays for the next window of the run; the range and the
// counters start again.
TEST_F(ArithmeticDrillTest, TheOperationOutlivesTheWindowAndClosingReturnsToTheMenu)
{
    ArithmeticDrillWindow *first = open();
    ProgramFixture::background(first)->send("btn_fanwei", "乘法,50");
    p.t.clock.advance(20);
    ProgramFixture::background(first)->send("btnright");
    AppWindow *menu = p.t.windows.find("Tfrmsxly");
    ProgramFixture::background(first)->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_FALSE(menu->isOffScreen());
    p.t.clock.advance(5000);  // the timers went with the window

    ArithmeticDrillWindow *second = open();
    // A new window falls back to range 10 and zero counters; only DrillOperation carries over, so
    // btn_next alone starts questions here.
    EXPECT_EQ(second->range(), 10);
    EXPECT_EQ(second->counters().total, 0);
    p.t.random.calls.clear();
    p.t.random.script({0});
    ProgramFixture::background(second)->send("btn_next");
    p.t.clock.advance(20);
    EXPECT_EQ(p.t.random.calls.mid(0, 3), QStringList({"reseed", "draw(6)", "draw(6)"})) << "multiplication within 10";
    EXPECT_EQ(ProgramFixture::background(second)->vars().value("txt_total"), "0");
}
