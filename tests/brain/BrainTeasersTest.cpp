/*
 * Checks the puzzle window opened two ways from the same menu: with the 200 brain teasers or the
 * 100 riddles. The tests cover the movie variables each question sets, and the number box with its
 * scaled place and font. They also cover the boxes raised at either end, and the position stored
 * per table at close and taken up at the next opening. The last test checks the form of both
 * tables.
 */
#include "brain/TeaserTables.h"
#include "brain/BrainTeasersWindow.h"
#include "windows/ScreenModes.h"

#include "GamesFixture.h"

#include <QComboBox>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct BrainTeasersTest : ::testing::Test, GamesFixture {
    // Both open the same window class from the Tfrmyzxly menu; only the command sent decides which
    // table it loads.
    BrainTeasersWindow *teasers() { return open<BrainTeasersWindow>("Tfrmyzxly", "btnjzw"); }
    BrainTeasersWindow *riddles() { return open<BrainTeasersWindow>("Tfrmyzxly", "btncmy"); }
};

} // namespace

TEST_F(BrainTeasersTest, TheBrainTeasersOpenOnTheFirstQuestionWithItsAnswer)
{
    BrainTeasersWindow *w = teasers();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "急转弯");
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/jzw.dll");
    // One entry per question, labelled from 1 while the index counts from 0.
    EXPECT_EQ(w->cmbnumber->count(), 200);
    EXPECT_EQ(w->cmbnumber->itemText(0), "1");
    EXPECT_EQ(w->cmbnumber->itemText(199), "200");
    EXPECT_EQ(w->cmbnumber->currentIndex(), 0);
    // Questions are padded with one space on each side and answers set between the brackets, as
    // later checks rebuild them.
    EXPECT_EQ(bg(w)->vars().value("txttopic"), " 什么水永远用不完？ ");
    EXPECT_EQ(bg(w)->vars().value("lblkey"), "【 口水 】");
    EXPECT_EQ(bg(w)->vars().value("timutype"), "急转弯");
    EXPECT_TRUE(bg(w)->calls.contains("TCallFrame _root 1"));
    // 33 x 24 at 738, 20 of the design frame in full screen on 1280 x 800,
    // a 16:10 screen, so 2 pixels further right.
    const QRect design = designFrameBounds({738, 20, 33, 24}, p.t.state.ScreenMode, {1280, 800}, p.t.state.ScaleHeight);
    // The expected box is the design rectangle mapped to this screen, then moved 2 pixels right.
    EXPECT_EQ(w->cmbnumber->geometry(), design.translated(2, 0));
    // The point size scales the design size 8 by the screen height over 480, in integer division:
    // a ScaleHeight of 720 would give 12.
    EXPECT_EQ(w->cmbnumber->font().pointSize(), p.t.state.ScaleHeight * 8 / 480);
    EXPECT_TRUE(w->cmbnumber->isVisible());
}

TEST_F(BrainTeasersTest, SteppingStopsAtBothEndsWithABoxNamedAfterTheCaption)
{
    BrainTeasersWindow *w = teasers();
    // The first btnprio at index 0 raises the box checked below. Stepping back from 1 to 0 raises
    // none, so there is one box in all.
    bg(w)->send("btnprio");
    bg(w)->send("btnnext");
    EXPECT_EQ(w->cmbnumber->currentIndex(), 1);
    EXPECT_EQ(bg(w)->vars().value("lblkey"), "【 " + BrainTeaserTable()[1].answer + " 】");
    bg(w)->send("btnprio");
    EXPECT_EQ(w->cmbnumber->currentIndex(), 0);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "当前已经是第一题！");
    EXPECT_EQ(p.t.dialogs.shown()[0].title, "[ 急转弯 ] 说明！");
    EXPECT_EQ(p.t.dialogs.shown()[0].icon, MessageIcon::Information);
    bg(w)->send("btnexit");

    // Riddles start at the stored 98. One btnnext reaches 99, the last. The next btnnext stays
    // there and raises the end box, the second box in this test.
    p.t.settings.WriteInteger("CMY", "icur", 98);
    w = riddles();
    EXPECT_EQ(w->windowTitle(), "猜谜语");
    EXPECT_EQ(w->cmbnumber->count(), 100);
    EXPECT_EQ(bg(w)->vars().value("timutype"), "猜谜语");
    bg(w)->send("btnnext");
    EXPECT_EQ(bg(w)->vars().value("txttopic"), " " + RiddleTable()[99].question + " ");
    bg(w)->send("btnnext");
    EXPECT_EQ(w->cmbnumber->currentIndex(), 99);
    ASSERT_EQ(p.t.dialogs.shown().size(), 2);
    EXPECT_EQ(p.t.dialogs.shown()[1].text, "当前已经是最后一题！");
    EXPECT_EQ(p.t.dialogs.shown()[1].title, "[ 猜谜语 ] 说明！");
}

// Each table keeps its own number; one outside the table starts at the first.
TEST_F(BrainTeasersTest, ThePositionIsStoredAtCloseAndTakenUpAtTheNextOpening)
{
    const struct {
        const char *stored;
        int shown;
    } cases[] = {{"7", 7}, {"199", 199}, {"200", 0}, {"-3", 0}, {"abc", 0}, {nullptr, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        p.t.settings.WriteString("JZW", "icur", c.stored ? QString::fromLatin1(c.stored) : QString());
        BrainTeasersWindow *w = teasers();
        EXPECT_EQ(w->cmbnumber->currentIndex(), c.shown);
        EXPECT_EQ(bg(w)->vars().value("txttopic"), " " + BrainTeaserTable()[c.shown].question + " ");
        w->closeWindow();
    }
    BrainTeasersWindow *w = teasers();
    bg(w)->send("btnnext");
    bg(w)->send("btnnext");
    bg(w)->send("btnexit");
    // The last case opened at 0, so two btnnext give 2, stored as text under JZW at exit.
    EXPECT_EQ(p.t.settings.ReadString("JZW", "icur", ""), "2");
    // The closed window is still a live object, so its emptied number box can be read.
    EXPECT_EQ(w->cmbnumber->count(), 0) << "emptied at close";
    EXPECT_FALSE(w->isVisible());
    // The menu is moved off screen while a game is open and comes back when the game closes.
    EXPECT_FALSE(p.t.windows.find("Tfrmyzxly")->isOffScreen()) << "the menu came back";
    w = riddles();
    EXPECT_EQ(w->cmbnumber->currentIndex(), 0) << "the riddles keep their own number";
    w->closeWindow();
    // Closing the riddles at 0 stores 0 under CMY and leaves JZW at 2, which the next teaser
    // opening shows.
    EXPECT_EQ(p.t.settings.ReadString("CMY", "icur", ""), "0");
    EXPECT_EQ(teasers()->cmbnumber->currentIndex(), 2);
}

TEST_F(BrainTeasersTest, OnlyTheChildsChoiceInTheNumberBoxShowsAQuestion)
{
    BrainTeasersWindow *w = teasers();
    bg(w)->calls.clear();
    // setCurrentIndex does not emit activated, so the window sends nothing to the movie.
    w->cmbnumber->setCurrentIndex(41);  // as filling would
    EXPECT_TRUE(bg(w)->calls.isEmpty());
    // QComboBox emits activated only for a user's choice, so emitting it by hand stands for the
    // child picking entry 42.
    emit w->cmbnumber->activated(41);   // the child's choice
    EXPECT_EQ(bg(w)->vars().value("txttopic"), " " + BrainTeaserTable()[41].question + " ");
    EXPECT_EQ(bg(w)->vars().value("lblkey"), "【 " + BrainTeaserTable()[41].answer + " 】");
    bg(w)->calls.clear();
    w->closeWindow();
    // Closing empties the box, which moves its index, and no movie variable may be set by that.
    EXPECT_TRUE(bg(w)->calls.filter("SetVariable").isEmpty()) << "emptying the box shows nothing";
}

// The tables as the window relies on them: full, one of each question, and
// riddles broken into lines that end with what to guess.
TEST_F(BrainTeasersTest, TheTablesHoldTheirQuestionsInTheirForm)
{
    const struct {
        const QList<Teaser> &table;
        int rows;
    } tables[] = {{BrainTeaserTable(), 200}, {RiddleTable(), 100}};
    for (const auto &t : tables) {
        EXPECT_EQ(t.table.size(), t.rows);
        QStringList questions;
        for (const Teaser &teaser : t.table) {
            EXPECT_FALSE(teaser.question.trimmed().isEmpty());
            EXPECT_FALSE(teaser.answer.trimmed().isEmpty()) << teaser.question.toStdString();
            EXPECT_FALSE(teaser.question.contains(u'\n')) << teaser.question.toStdString();
            questions << teaser.question;
        }
        // removeDuplicates returns how many it removed, so 0 means every question is distinct.
        EXPECT_EQ(questions.removeDuplicates(), 0);
    }
    // Lines are split by carriage returns with none empty. The last line is the bracketed 打一 hint,
    // with no further parentheses inside.
    const QRegularExpression riddle(QStringLiteral("^[^\\r]+(\\r[^\\r]+)*\\r\\(打一[^()]+\\)$"));
    for (const Teaser &teaser : RiddleTable())
        EXPECT_TRUE(riddle.match(teaser.question).hasMatch()) << teaser.question.toStdString();
    EXPECT_EQ(RiddleTable()[0].question, "用手拿不起，用刀劈不开，\r煮饭和洗衣，都得请我来。\r(打一自然物)");
    EXPECT_EQ(RiddleTable()[0].answer, "水");
}
