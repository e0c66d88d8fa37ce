/*
 * Checks the letters listening game. DrawLetterQuestion picks four different capitals and the slot
 * of the spoken one. LetterListeningWindow drops those four letter pictures in columns, and a
 * click on a label is judged against the label whose tag is 1. A right click pauses 400 ms and a
 * wrong one 1000 ms, and clicks during either pause are ignored. A picture reaching the bottom bar
 * counts as a miss, and the next letter is spoken at once. Each test calls LettersFixture::sounds
 * first to set aside the sounds already opened.
 */
#include "english/LetterCard.h"
#include "english/LetterQuestion.h"
#include "english/LetterListeningWindow.h"

#include "english/PracticeBar.h"

#include "LettersFixture.h"

#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct ListeningGameTest : ::testing::Test {
    LettersFixture p;
    LetterListeningWindow *w = nullptr;

    ListeningGameTest()
    {
        // Opens the game through the chooser's listen button, with the 20 ms slide already run.
        w = p.openExercise<LetterListeningWindow>(&LettersPracticeChooser::btn_listen);
    }

    // The target column is the label tagged 1. The function returns -1 when no label has that tag.
    int targetColumn() const
    {
        for (int i = 0; i < LetterListeningWindow::Columns; ++i)
            if (w->lbl[i]->tag == 1)
                return i;
        return -1;
    }
    // The next column, wrapping round, so a target in column 3 of columns 0 to 3 gives column 0.
    int wrongColumn() const { return (targetColumn() + 1) % LetterListeningWindow::Columns; }
    QString status() const { return w->lblstate->text(); }
    // The spoken file is named by the lower-case letter. For example, 'Q' gives
    // data/sound/word/q.mp3.
    QString spoken(QChar letter) const { return QStringLiteral("data/sound/word/%1.mp3").arg(letter.toLower()); }
};

} // namespace

TEST(LetterQuestionTest, FourDifferentLettersWithTheSpokenOneAmongThem)
{
    SeededRandom random(7);
    QSet<int> slotsSeen;
    // Over 2000 seeded draws, every question must hold four different letters from A to Z, and the
    // target must sit in targetSlot.
    for (int n = 0; n < 2000; ++n) {
        const LetterQuestion question = DrawLetterQuestion(random);
        const QSet<QChar> letters(question.letters.begin(), question.letters.end());
        ASSERT_EQ(letters.size(), 4);
        for (QChar letter : question.letters)
            ASSERT_TRUE(letter >= u'A' && letter <= u'Z');
        ASSERT_EQ(question.target(), question.letters[question.targetSlot]);
        slotsSeen << question.targetSlot;
    }
    // All four slots are seen as the target at least once.
    EXPECT_EQ(slotsSeen.size(), 4);
}

TEST(LetterQuestionTest, ASecondLetterLikeTheFirstIsRedrawnOnceAwayFromIt)
{
    struct Case {
        // draws are the scripted random values in order, calls is the expected log of draw
        // requests, and letters are the four letters that result, slot by slot.
        std::initializer_list<int> draws;
        QStringList calls;
        const char *letters;
    };
    const Case cases[] = {
        // t = 3, s = 3: redrawn in [4, 26); third and fourth differ; slot 2.
        {{3, 3, 20, 3, 5, 9, 2}, {"draw(26)", "draw(26)", "draw(4,26)", "draw(26)", "draw(26)", "draw(26)", "draw(4)"}, "UFDJ"},
        // t = 11, s = 11: redrawn in [0, 11).
        {{11, 11, 0, 1, 2, 0}, {"draw(26)", "draw(26)", "draw(0,11)", "draw(26)", "draw(26)", "draw(4)"}, "LABC"},
    };
    for (const Case &c : cases) {
        ScriptedRandom random(c.draws);
        const LetterQuestion question = DrawLetterQuestion(random);
        EXPECT_EQ(random.calls, c.calls);
        EXPECT_EQ(QString(question.letters.data(), 4), QString::fromLatin1(c.letters));
        // Every scripted value was used up, with none left over.
        EXPECT_TRUE(random.exhausted());
    }
}

TEST_F(ListeningGameTest, OpensInTheChoosersPlaceAndSaysTheFirstLetter)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "开心学字母——听读音选字母");
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(1280, 800));
    const int side = w->pictureSide();
    EXPECT_EQ(side, 161) << "96 at 760 x 447, grown with the window";
    // With side 161, a = 320 - 80 = 240. The lefts are 240, 453, 666 and 960 - 80 = 880, so the
    // last column is not on the 213-pixel step.
    const int a = 1280 / 4 - side / 2;
    const int expectedLefts[] = {a, a + 1280 / 6, a + 2 * (1280 / 6), 1280 / 4 * 3 - side / 2};
    for (int i = 0; i < LetterListeningWindow::Columns; ++i) {
        EXPECT_EQ(w->img[i]->geometry(), QRect(expectedLefts[i], w->img[i]->y(), side, side)) << i;
        // Each label covers its picture exactly, so a click on the picture reaches the label.
        EXPECT_EQ(w->lbl[i]->geometry(), w->img[i]->geometry()) << i;
        EXPECT_GE(w->img[i]->y(), -30);
        EXPECT_LT(w->img[i]->y(), 50);
    }
    // The return button ends 25 pixels short of the right edge.
    EXPECT_EQ(w->btnreturn->x() + w->btnreturn->width(), 1280 - 25);
    EXPECT_EQ(w->pnlbottom->geometry(), QRect(0, 800 - 57, 1280, 57));
    EXPECT_EQ(status(), "根据对应的发音，用鼠标选择相应的字母！");
    ASSERT_GE(targetColumn(), 0);
    EXPECT_EQ(w->lbl[targetColumn()]->text(), QString(w->currentLetter()));
    // Opening speaks only the target letter.
    EXPECT_EQ(p.sounds(), QStringList(spoken(w->currentLetter())));
    EXPECT_TRUE(w->Timer1.isEnabled());
    EXPECT_EQ(w->counters().total, 0);
}

TEST_F(ListeningGameTest, ARightCatchPraisesAndTheNextQuestionComesAfter400Ms)
{
    p.sounds();
    const int right = targetColumn();
    const QPoint at = w->lbl[right]->pos();
    // Calls clicked directly on the target label, bypassing any mouse event.
    w->lbl[right]->clicked();
    EXPECT_EQ(status(), "已经做了[1]个字母的练习，做对[1]题，做错[0]");
    FakeMovie *effect = ProgramFixture::fake(w->flashword);
    EXPECT_EQ(effect->path(), p.t.programDir() + "/Data/systxt/lose.txt");
    EXPECT_TRUE(effect->calls.contains("Play"));
    // The effect is shown where the clicked label was.
    EXPECT_EQ(w->flashword->pos(), at);
    EXPECT_TRUE(w->flashword->isVisible());
    EXPECT_EQ(p.sounds(), QStringList("data/sound/bguse/ding.mp3"));
    // A right answer moves every picture up out of sight for the pause.
    for (int i = 0; i < LetterListeningWindow::Columns; ++i)
        EXPECT_LE(w->img[i]->y(), -190) << "out of sight";

    w->lbl[right]->clicked();
    EXPECT_EQ(w->counters().total, 1) << "no answers in the pause";
    // Nothing is spoken at 390 ms, and the next letter is spoken at 400 ms.
    p.t.clock.advance(390);
    EXPECT_TRUE(p.sounds().isEmpty());
    p.t.clock.advance(10);
    EXPECT_EQ(p.sounds(), QStringList(spoken(w->currentLetter()))) << "the next question";
    EXPECT_GE(w->img[0]->y(), -30);
}

TEST_F(ListeningGameTest, AWrongCatchLeavesOnlyTheRightLetterForASecond)
{
    p.sounds();
    const int right = targetColumn();
    const QChar letter = w->currentLetter();
    // The right picture's height is recorded so that the test can later check it stays still.
    const int top = w->img[right]->y();
    w->lbl[wrongColumn()]->clicked();
    EXPECT_EQ(status(), "已经做了[1]个字母的练习，做对[0]题，做错[1]");
    EXPECT_EQ(p.sounds(), QStringList("data/sound/bguse/wrong.mp3"));
    for (int i = 0; i < LetterListeningWindow::Columns; ++i) {
        EXPECT_EQ(w->img[i]->isVisible(), i == right) << i;
        EXPECT_EQ(w->lbl[i]->isVisible(), i == right) << i;
    }
    // With Timer1 stopped, the pictures stop falling while the answer is shown.
    EXPECT_FALSE(w->Timer1.isEnabled());

    w->lbl[right]->clicked();
    EXPECT_EQ(w->counters().total, 1) << "clicks in the pause do nothing";
    // The answer stands until 1000 ms: at 990 ms it is the same letter, and at 1000 ms the next
    // one is spoken and all labels are visible again.
    p.t.clock.advance(990);
    EXPECT_EQ(w->img[right]->y(), top) << "the answer stands still";
    EXPECT_EQ(w->currentLetter(), letter);
    p.t.clock.advance(10);
    EXPECT_EQ(p.sounds(), QStringList(spoken(w->currentLetter())));
    for (int i = 0; i < LetterListeningWindow::Columns; ++i)
        EXPECT_TRUE(w->lbl[i]->isVisible());
    EXPECT_TRUE(w->Timer1.isEnabled());
}

TEST_F(ListeningGameTest, AQuestionMissedWhenTheFourthPictureReachesTheBarCountsOnce)
{
    p.sounds();
    const int bar = w->pnlbottom->y();
    // The others far lower or higher change nothing.
    w->img[0]->move(w->img[0]->x(), bar + 100);
    w->img[1]->move(w->img[1]->x(), -150);
    w->img[3]->move(w->img[3]->x(), bar - 5);
    // After 50 ms img[3] has reached the bar exactly, and no miss is counted yet.
    p.t.clock.advance(50);
    EXPECT_EQ(w->counters().total, 0);
    EXPECT_EQ(w->img[3]->y(), bar);
    // The next tick counts the miss once, speaks the next letter and puts the pictures back near
    // the top.
    p.t.clock.advance(10);
    EXPECT_EQ(status(), "已经做了[1]个字母的练习，做对[0]题，做错[1]");
    EXPECT_EQ(p.sounds(), QStringList(spoken(w->currentLetter())));
    EXPECT_LT(w->img[3]->y(), 50);
    // A further 100 ms adds no second miss for the same question.
    p.t.clock.advance(100);
    EXPECT_EQ(w->counters().wrong, 1);
    // Already past the bar (the window grew shorter): missed at once.
    w->img[3]->move(w->img[3]->x(), bar + 3);
    // A picture already 3 pixels past the bar is counted as a miss on the next tick.
    p.t.clock.advance(10);
    EXPECT_EQ(w->counters().wrong, 2);
}

TEST_F(ListeningGameTest, ClosingWithAPauseRunningSilencesTheGameForGood)
{
    QPointer<LetterListeningWindow> game = w;
    AppWindow *menu = p.lettersMenu();
    ProgramFixture::background(menu)->calls.clear();
    w->lbl[wrongColumn()]->clicked();  // the one-second pause runs
    w->btnreturn->click();
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(game.isNull());
    // Closing during the pause clears VoiceChannel to 0.
    EXPECT_EQ(p.t.state.VoiceChannel, 0u);
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(ProgramFixture::background(menu)->calls, QStringList({"GotoFrame 0", "Stop"}));
    p.sounds();
    // 5000 ms is well past the one-second pause, and still no letter is spoken.
    p.t.clock.advance(5000);
    EXPECT_TRUE(p.sounds().isEmpty()) << "no letter spoken from a closed game";
}

TEST_F(ListeningGameTest, EveryNewGameStartsFromZero)
{
    // One right answer is made in the first game, so a reset of the counters can be seen in the
    // second.
    w->lbl[targetColumn()]->clicked();
    w->btnreturn->click();
    ProgramFixture::deleteClosedWindows();
    ProgramFixture::background(p.lettersMenu())->send("btnexcise");
    p.t.clock.advance(20);
    auto *chooser = qobject_cast<LettersPracticeChooser *>(p.t.windows.foreground());
    ASSERT_NE(chooser, nullptr);
    chooser->btn_listen->click();
    // No clock advance is needed here, because the new game is in front straight after the click.
    auto *again = qobject_cast<LetterListeningWindow *>(p.t.windows.foreground());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->counters().total, 0);
    EXPECT_EQ(again->lblstate->text(), "根据对应的发音，用鼠标选择相应的字母！");
}

TEST_F(ListeningGameTest, TheLoudspeakerSaysTheLetterAgain)
{
    p.sounds();
    // The loudspeaker button repeats the current letter and records no answer.
    w->btnagain->click();
    EXPECT_EQ(p.sounds(), QStringList(spoken(w->currentLetter())));
    EXPECT_EQ(w->counters().total, 0);
}
