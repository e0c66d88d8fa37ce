/*
 * Drives the idiom lesson window through a fixture that writes a four-row catalogue, opens the
 * window from its menu, and then acts for the movies by sending their commands and advancing a
 * fake clock. Each test checks what the window hands back: the lesson file and texts set on the
 * background movie, prompts shown as dialogs, the current index and the follow-reading timer. The
 * catalogue is written in the constructor, so every test starts from the same four idioms on index
 * 0.
 */
#include "windows/AppState.h"
#include "windows/LessonList.h"
#include "windows/Windows.h"
#include "chinese/IdiomsWindow.h"
#include "media/SoundEngine.h"

#include "ProgramFixture.h"
#include "SoundFixtures.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Four idioms; the third has no example and a length that is not a number.
struct IdiomsTest : ::testing::Test {
    ProgramFixture p;

    IdiomsTest()
    {
        p.writeCatalogue("学成语", {
            {{"ChineseName", "画蛇添足", false}, {"jieshi", "多此一举"}, {"liju", "别画蛇添足。"}, {"kjframe", "5"}},
            {{"ChineseName", "守株待兔", false}, {"jieshi", "死守经验"}, {"liju", "不能守株待兔。"}, {"kjframe", "5"}},
            {{"ChineseName", "亡羊补牢", false}, {"jieshi", "及时补救"}, {"kjframe", "abc"}},
            {{"ChineseName", "拔苗助长", false}, {"jieshi", "急于求成"}, {"liju", "不要拔苗助长。"}, {"kjframe", "5"}},
        });
    }

    // qobject_cast gives null when openFrom returns no IdiomsWindow, which the first test guards
    // with ASSERT_NE.
    IdiomsWindow *open() { return qobject_cast<IdiomsWindow *>(p.openFrom("Tfrmywtd", "btnxcy")); }
    static FakeMovie *bg(IdiomsWindow *w) { return ProgramFixture::background(w); }
    // Call only once a lesson is on show: the empty-catalogue test has no item movie and never
    // calls this.
    static FakeMovie *item(IdiomsWindow *w) { return ProgramFixture::fake(w->itemMovie()); }
};

} // namespace

TEST_F(IdiomsTest, OpensOnTheFirstIdiomWithItsTexts)
{
    IdiomsWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/SYS6.dll");
    ASSERT_NE(w->itemMovie(), nullptr);
    // Lesson files are numbered from 1, so index 0 plays 1.dat and index 3 plays 4.dat.
    EXPECT_EQ(item(w)->path(), p.t.programDir() + "/Data/RES/cy/1.dat");
    // 520 x 390 at 33, 78 of the design frame on a 1280 x 800 screen, whose
    // frame starts 71 pixels left of the screen.
    EXPECT_EQ(w->itemMovie()->geometry(), QRect(-16, 130, 866, 650));
    // The title comes wrapped in 【】 around the idiom's name.
    EXPECT_EQ(bg(w)->vars().value("str_biaoti"), "【画蛇添足】");
    EXPECT_EQ(bg(w)->vars().value("str_jieshi"), "多此一举");
    EXPECT_EQ(bg(w)->vars().value("str_liju"), "别画蛇添足。");
    // Opening calls the background's frame exactly once.
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 0"}));
    EXPECT_EQ(w->lessonCount(), 4);
    EXPECT_FALSE(w->lbList->isVisible());
    // Either the main window or the idiom menu must be off screen while the lesson is up.
    EXPECT_TRUE(p.main->isOffScreen() || p.t.windows.find("Tfrmywtd")->isOffScreen());
}

TEST_F(IdiomsTest, SteppingStopsAtBothEndsWithItsBoxes)
{
    IdiomsWindow *w = open();
    bg(w)->send("btnprev");
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "当前已经是第一个学习内容了！");
    EXPECT_EQ(p.t.dialogs.shown()[0].title, "学习提示！");
    // Prev on the first lesson shows a box and keeps index 0.
    EXPECT_EQ(w->currentIndex(), 0);
    // Three steps from index 0 reach the last lesson, index 3.
    for (int i = 0; i < 3; ++i)
        bg(w)->send("btnnext");
    EXPECT_EQ(item(w)->path(), p.t.programDir() + "/Data/RES/cy/4.dat");
    EXPECT_EQ(bg(w)->vars().value("str_biaoti"), "【拔苗助长】");
    // QPointer lets the check tell whether the item movie was replaced.
    QPointer<Movie> last = w->itemMovie();
    bg(w)->send("btnnext");
    EXPECT_EQ(p.t.dialogs.shown().size(), 2);
    EXPECT_EQ(p.t.dialogs.shown()[1].text,
              "已经是最后一个学习内容，你可以通过［目录］按钮进行内容之间的快速浏览与学习！");
    EXPECT_EQ(w->itemMovie(), last.data()) << "the last lesson goes on playing";
    // A lesson without example or length reads a space and 0.
    bg(w)->send("btnprev");
    EXPECT_EQ(bg(w)->vars().value("str_liju"), " ");
    // A kjframe of "abc" reads as a length of 0.
    EXPECT_EQ(w->lessonLength(), 0);
}

TEST_F(IdiomsTest, ItemMovieCommandsGoToTheSameTable)
{
    IdiomsWindow *w = open();
    // A command from the item movie is handled as if the background had sent it.
    item(w)->send("btnnext");
    // Replaced movies may be deleted late, so closed windows are flushed before the checks.
    ProgramFixture::deleteClosedWindows();
    EXPECT_EQ(w->currentIndex(), 1);
    EXPECT_EQ(item(w)->path(), p.t.programDir() + "/Data/RES/cy/2.dat");
}

TEST_F(IdiomsTest, FollowReadingStepsAfterTheLessonAndWrapsAround)
{
    IdiomsWindow *w = open();
    bg(w)->send("chkAuto");
    // Clearing the recorded calls keeps the frame call made at opening out of the later check.
    bg(w)->calls.clear();
    p.t.clock.advance(3000);
    EXPECT_EQ(w->currentIndex(), 0);
    p.t.clock.advance(1000);  // kjframe 5: the first step after 4 ticks
    EXPECT_EQ(w->currentIndex(), 1);
    p.t.clock.advance(3000);  // then every 3 ticks
    EXPECT_EQ(w->currentIndex(), 2);
    p.t.clock.advance(1000);  // kjframe not a number: every tick
    EXPECT_EQ(w->currentIndex(), 3);
    p.t.clock.advance(3000);
    // The fourth lesson, again kjframe 5, takes three ticks before the wrap to index 0.
    EXPECT_EQ(w->currentIndex(), 0) << "after the last, the first";
    EXPECT_TRUE(bg(w)->calls.filter("TCallFrame").isEmpty()) << "an automatic step calls no frame";
    // After chkNotAuto ten seconds pass with no step, and the tick count is back at 0.
    bg(w)->send("chkNotAuto");
    p.t.clock.advance(10000);
    EXPECT_EQ(w->currentIndex(), 0);
    EXPECT_EQ(w->followTicks(), 0);
}

TEST_F(IdiomsTest, PlayRestartsTheLessonAndItsTicks)
{
    IdiomsWindow *w = open();
    bg(w)->send("chkAuto");
    p.t.clock.advance(3000);
    QPointer<Movie> before = w->itemMovie();
    // Play rebuilds the item movie for the current lesson and restarts the tick count, so three
    // seconds later the step that needs four ticks has not come.
    bg(w)->send("btnplay");
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(before.isNull()) << "a new item movie";
    EXPECT_EQ(item(w)->path(), p.t.programDir() + "/Data/RES/cy/1.dat");
    p.t.clock.advance(3000);
    EXPECT_EQ(w->currentIndex(), 0) << "the ticks started again";
}

TEST_F(IdiomsTest, AMaximisedLessonStaysMaximisedUntilTheButtonRestoresIt)
{
    IdiomsWindow *w = open();
    const QRect normal = w->itemMovie()->geometry();
    // Double-clicking fills the whole window; the state survives stepping, and only btnnotfull
    // brings back the saved geometry.
    item(w)->doubleClick();
    EXPECT_TRUE(w->isMaximised());
    EXPECT_EQ(w->itemMovie()->geometry(), w->rect());
    bg(w)->send("btnnext");
    EXPECT_EQ(w->itemMovie()->geometry(), w->rect()) << "the next lesson comes maximised";
    w->findChild<QPushButton *>("btnnotfull")->click();
    EXPECT_FALSE(w->isMaximised());
    EXPECT_EQ(w->itemMovie()->geometry(), normal);
}

TEST_F(IdiomsTest, TheListSlidesInAtTheLeftEdgeAndPicksALesson)
{
    IdiomsWindow *w = open();
    // On the background x 19 shows the list and x 20 hides it, so the edge zone is below 20
    // pixels.
    bg(w)->movePointer(19, 300);
    EXPECT_TRUE(w->lbList->isVisible());
    EXPECT_EQ(w->lbList->geometry(), QRect(0, 0, 177, p.t.state.MainClientHeight));
    bg(w)->movePointer(20, 300);
    EXPECT_FALSE(w->lbList->isVisible());
    // 35 less 16 gives 19 in window terms, the same threshold as on the background.
    item(w)->movePointer(35, 3);  // the item movie's left edge is at -16
    EXPECT_TRUE(w->lbList->isVisible());
    item(w)->movePointer(36, 3);
    EXPECT_FALSE(w->lbList->isVisible());
    // The list is picked through its clicked signal, and row 2 plays 3.dat.
    w->lbList->setCurrentRow(2);
    emit w->lbList->itemClicked(w->lbList->item(2));
    EXPECT_EQ(item(w)->path(), p.t.programDir() + "/Data/RES/cy/3.dat");
}

TEST_F(IdiomsTest, TheDirectoryJumpsToTheChosenLesson)
{
    IdiomsWindow *w = open();
    bg(w)->send("btnmulu");
    // The directory opens as the foreground window, titled with the catalogue name.
    AppWindow *directory = p.t.windows.foreground();
    ASSERT_EQ(directory->className(), "Tfrmmulu");
    EXPECT_EQ(p.t.state.DirectoryTitle, "学成语");
    // The directory's movie reports the choice by setting iListIndex and then sending Listindex.
    ProgramFixture::background(directory)->setByMovie("iListIndex", "2");
    ProgramFixture::background(directory)->send("Listindex");
    EXPECT_EQ(w->currentIndex(), 2);
    EXPECT_EQ(bg(w)->vars().value("str_biaoti"), "【亡羊补牢】");
    EXPECT_EQ(bg(w)->calls.last(), "TCallFrame _root 0");
}

// A directory index outside the list changes nothing: the lesson on show
// stays the current one, and stepping goes on from it.
TEST_F(IdiomsTest, ADirectoryIndexOutsideTheListIsIgnored)
{
    IdiomsWindow *w = open();
    bg(w)->send("btnnext");
    // "4" is one past the last index and "-1" is below the first.
    for (const char *index : {"4", "-1"}) {
        bg(w)->send("btnmulu");
        AppWindow *directory = p.t.windows.foreground();
        ProgramFixture::background(directory)->setByMovie("iListIndex", index);
        ProgramFixture::background(directory)->send("Listindex");
        ProgramFixture::deleteClosedWindows();
        EXPECT_EQ(w->currentIndex(), 1) << index;
        EXPECT_EQ(item(w)->path(), p.t.programDir() + "/Data/RES/cy/2.dat") << index;
    }
    bg(w)->send("btnnext");
    EXPECT_EQ(w->currentIndex(), 2);
    // No boxes: stepping from index 1 to 2 is silent.
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
}

TEST_F(IdiomsTest, ClosingReturnsToTheMenuWithMusicAndASecondOpeningStartsAfresh)
{
    p.t.state.MusicOn = 1;
    IdiomsWindow *w = open();
    bg(w)->send("btnnext");
    bg(w)->send("chkAuto");
    QPointer<IdiomsWindow> first = w;
    // btnexit destroys the window and brings the idiom menu back on screen.
    bg(w)->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    AppWindow *menu = p.t.windows.find("Tfrmywtd");
    EXPECT_FALSE(menu->isOffScreen());
    IdiomsWindow *again = open();
    EXPECT_EQ(again->currentIndex(), 0);
    // A second opening starts at index 0 with follow-reading off, although the first was closed at
    // index 1 with it on.
    EXPECT_FALSE(again->timliandu.isEnabled());
}

TEST_F(IdiomsTest, WithoutACatalogueNothingPlaysAndSteppingDoesNothing)
{
    // Removing the XML file and refreshing the data leaves the window with zero lessons.
    QFile::remove(p.t.programDir() + "/Data/XML/学成语.xml");
    p.t.data.refresh();
    IdiomsWindow *w = open();
    EXPECT_EQ(w->lessonCount(), 0);
    EXPECT_EQ(w->itemMovie(), nullptr);
    // None of these commands may show a box or create an item movie when there are no lessons.
    for (const char *command : {"btnprev", "btnnext", "btnplay", "chkAuto"})
        bg(w)->send(command);
    p.t.clock.advance(5000);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    EXPECT_EQ(w->itemMovie(), nullptr);
}
