/*
 * Tests TypingWindow, the falling-letters keyboard game opened from the letters chooser through
 * LettersFixture. The fixture opens the window once per test and takes the start-up sounds;
 * arrange() puts chosen letters at known tops and parks the other labels empty at y -300, so a key
 * can match only the arranged letters; type() sends keys to whichever widget has focus, as a
 * user's keys would go. Tests either call Timer1Timer() for one falling step or advance the fake
 * clock to let the timers run, then read the counters, status line, sounds and effect movies back.
 */
#include "english/FallingLetter.h"
#include "english/TypingWindow.h"
#include "english/TypingRules.h"

#include "LettersFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TypingTest : ::testing::Test {
    LettersFixture p;
    // Stays null if opening the exercise failed; the first test asserts on it.
    TypingWindow *w = nullptr;

    TypingTest()
    {
        // Opens the exercise with the chooser's btn_keyboard button, given as a pointer to member.
        w = p.openExercise<TypingWindow>(&LettersPracticeChooser::btn_keyboard);
        // Takes the sounds played while opening, so each test's first sounds() call sees only its
        // own.
        p.sounds();
    }

    // Puts the given letters at the given tops, in order from lbl1, and the
    // others empty far above, so that a key meets exactly these.
    void arrange(std::initializer_list<std::pair<const char *, int>> letters)
    {
        // Labels are filled in order from lbl[0], so a case's nth letter is label n.
        int i = 0;
        for (const auto &[text, top] : letters) {
            w->lbl[i]->setText(QString::fromUtf8(text));
            // Each letter gets its own column at 100 + 90·i, so label 2 sits at x 280, clear of
            // its 80-pixel-wide neighbours.
            w->lbl[i]->move(100 + 90 * i, top);
            ++i;
        }
        // The remaining labels are emptied and moved to -300, well above the -50 line where a
        // letter stops counting as in view.
        for (; i < FallingLetterCount; ++i) {
            w->lbl[i]->clear();
            w->lbl[i]->move(0, -300);
        }
    }

    // Keys as typed, aimed at whatever control has the focus.
    void type(const QString &keys)
    {
        // Falls back to the window itself when no control has focus.
        QWidget *to = w->focusWidget() ? w->focusWidget() : w;
        for (QChar key : keys)
            QTest::keyClick(to, key.toLatin1());
    }

    QString status() const { return w->lblstate->text(); }
    // Order is total, right, wrong, matching the three counter labels.
    QStringList counters() const { return {w->lbltotal->text(), w->lblright->text(), w->lblwrong->text()}; }
    // Gives access to the FakeMovie behind a Movie so its path and recorded calls can be read.
    static FakeMovie *effect(Movie *movie) { return ProgramFixture::fake(movie); }
};

} // namespace

TEST_F(TypingTest, OpensOverTheWholeScreenOnAMediumThreeMinuteRound)
{
    ASSERT_NE(w, nullptr);
    // The window covers the whole 1280×800 screen of the test platform.
    EXPECT_EQ(w->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The letter area ends at 745, which is the bar the other tests make letters reach.
    EXPECT_EQ(w->pnlabc->geometry(), QRect(0, 0, 1280, 745));
    // The return button sits 25 pixels in from the right edge: x = 1280 − 25 − 108 = 1147.
    EXPECT_EQ(w->btnreturn->geometry(), QRect(1280 - 25 - 108, 8, 108, 38));
    // The time combo ends 25 pixels left of the return button.
    EXPECT_EQ(w->cmb_timer->x() + w->cmb_timer->width() + 25, w->btnreturn->x());
    // The default is the middle speed, rb2 has focus, and the three-minute choice is selected.
    EXPECT_TRUE(w->rb2->isChecked());
    EXPECT_EQ(w->focusWidget(), w->rb2);
    EXPECT_EQ(w->cmb_timer->currentText(), "３分钟练习");
    // 38 ms per falling tick is the medium speed, the same value the speed test expects for rb2.
    EXPECT_EQ(w->Timer1.interval(), 38);
    EXPECT_TRUE(w->Timer1.isEnabled());
    EXPECT_TRUE(w->Timer2.isEnabled());
    // 180 seconds is the three-minute round.
    EXPECT_EQ(w->secondsLeft(), 180);
    EXPECT_EQ(status(), "转换字母下落速度为：[一般]，重新记录数据。");
    EXPECT_EQ(counters(), QStringList({"0", "0", "0"}));
    for (int i = 0; i < FallingLetterCount; ++i) {
        const FallingLetter *label = w->lbl[i];
        EXPECT_EQ(label->objectName(), QStringLiteral("lbl%1").arg(i + 1));
        EXPECT_EQ(label->size(), QSize(80, 80));
        EXPECT_EQ(label->text().size(), 1);
        EXPECT_TRUE(TypingAlphabet.contains(label->text()));
        // Each label starts in its own top range; low is inclusive and high exclusive.
        const WholeRange start = StartTopRange(i);
        EXPECT_GE(label->y(), start.low) << i;
        EXPECT_LT(label->y(), start.high) << i;
        EXPECT_GE(label->x(), 0);
        // x stays below 1200 so the whole 80-pixel label is on screen.
        EXPECT_LT(label->x(), 1280 - 80);
        // tag is the label's step in pixels per tick.
        EXPECT_TRUE(label->tag == 1 || label->tag == 2) << "medium: 1 or 2 pixels a tick";
    }
    // All three effect movies load the same file, draw transparently and stay hidden until a hit
    // plays one.
    for (Movie *movie : {w->flashword, w->flashword2, w->flashword3}) {
        EXPECT_EQ(effect(movie)->path(), p.t.programDir() + "/Data/systxt/lose.txt");
        EXPECT_TRUE(effect(movie)->calls.contains("PutTransparent 1"));
        EXPECT_FALSE(movie->isVisible());
        EXPECT_EQ(movie->size(), QSize(178, 152));
    }
    // No dialog at start-up shows that loading the sounds raised no error.
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty()) << "the sound library is the right one";
}

TEST_F(TypingTest, AKeyKnocksDownTheFirstLetterInViewThatItMatches)
{
    struct Case {
        const char *what;
        std::initializer_list<std::pair<const char *, int>> letters;
        QString key;
        // Index of the label the key should knock down.
        int hitLabel;  // -1: a wrong press
    };
    const Case cases[] = {
        {"a lower-case key hits its capital", {{"Q", 100}, {"A", 200}}, "a", 1},
        {"an upper-case key too", {{"A", 200}}, "A", 0},
        {"a digit hits a digit", {{"7", 10}}, "7", 0},
        {"the first of two alike, in label order", {{"K", 300}, {"K", 100}}, "k", 0},
        {"just below the line: in view", {{"M", -49}}, "m", 0},
        {"at -50, still mostly above the play area", {{"M", -50}}, "m", -1},
        {"a letter that is not falling", {{"B", 100}}, "c", -1},
    };
    // All cases share one window, so counters accumulate and each case compares with the values
    // before its key.
    for (const Case &c : cases) {
        arrange(c.letters);
        // Positions before the key, to check that every label except the hit one stays put.
        const std::vector<QPoint> before = [&] {
            std::vector<QPoint> places;
            for (FallingLetter *label : w->lbl)
                places.push_back(label->pos());
            return places;
        }();
        const AnswerCounters was = w->counters();
        type(c.key);
        const bool hit = c.hitLabel >= 0;
        EXPECT_EQ(w->counters().total, was.total + 1) << c.what;
        EXPECT_EQ(w->counters().right, was.right + (hit ? 1 : 0)) << c.what;
        EXPECT_EQ(w->counters().wrong, was.wrong + (hit ? 0 : 1)) << c.what;
        // sounds() takes the sounds as it returns them, so each case sees only its own ding or
        // wrong sound.
        EXPECT_EQ(p.sounds(), QStringList(hit ? "data/sound/bguse/ding.wav" : "data/sound/bguse/wrong.wav")) << c.what;
        for (int i = 0; i < FallingLetterCount; ++i) {
            if (i == c.hitLabel) {
                // A hit label is put back above the play area in its own restart range.
                const WholeRange again = AgainTopRange(i);
                EXPECT_GE(w->lbl[i]->y(), again.low) << c.what << ": placed above the play area again";
                EXPECT_LT(w->lbl[i]->y(), again.high) << c.what;
            } else {
                EXPECT_EQ(w->lbl[i]->pos(), before[i]) << c.what << ": label " << i + 1 << " stays";
            }
        }
    }
    // Seven cases, five hits and two wrong presses give the final status line.
    EXPECT_EQ(status(), TypingScoreLine(7, 5, 2));
}

TEST_F(TypingTest, OnlyLettersAndDigitsPlayAndTheyReachTheGameBeforeTheFocusedControl)
{
    arrange({{"A", 100}});
    // Focus is on rb2, so arrow keys would otherwise move the radio selection.
    ASSERT_EQ(w->focusWidget(), w->rb2);
    // Space, punctuation, Enter and Escape are neither letters nor digits.
    for (const char *key : {" ", "!", "-", "\r", "\x1b"})
        type(QString::fromLatin1(key));
    // Arrow keys aimed straight at the radio button and the combo, as a user would press them.
    QTest::keyClick(w->rb2, Qt::Key_Right);
    QTest::keyClick(w->cmb_timer, Qt::Key_Down);
    EXPECT_EQ(counters(), QStringList({"0", "0", "0"})) << "other keys count for nothing";
    EXPECT_TRUE(p.sounds().isEmpty());
    EXPECT_TRUE(w->rb2->isChecked()) << "and the controls do not see them either";
    // Index 2 is the three-minute choice, still selected.
    EXPECT_EQ(w->cmb_timer->currentIndex(), 2);

    // The window plays the letter before the combo's own key search could change its selection.
    QTest::keyClick(w->cmb_timer, Qt::Key_A);
    EXPECT_EQ(counters(), QStringList({"1", "1", "0"})) << "a letter aimed at the combo box plays";
    EXPECT_EQ(w->cmb_timer->currentIndex(), 2);
}

TEST_F(TypingTest, EachHitPlaysTheFirstEffectThatIsNotPlayingAtTheLetter)
{
    // Records which effect movie played for each of the four hits.
    Movie *chosen[4] = {};
    for (int n = 0; n < 4; ++n) {
        // The top moves by one pixel each round, so each hit happens at a different point.
        arrange({{"H", 100 + n}});
        const QPoint at = w->lbl[0]->pos();
        type("h");
        for (Movie *movie : {w->flashword, w->flashword2, w->flashword3}) {
            // takeCalls() empties the recorded calls, so the next round sees only its own Play.
            if (effect(movie)->takeCalls().contains("Play")) {
                chosen[n] = movie;
                EXPECT_EQ(movie->pos(), at);
                EXPECT_TRUE(movie->isVisible());
            }
        }
    }
    EXPECT_EQ(chosen[0], w->flashword);
    EXPECT_EQ(chosen[1], w->flashword2);
    EXPECT_EQ(chosen[2], w->flashword3);
    // The fake effects never finish by themselves, so by the fourth hit all three are playing and
    // the third is reused.
    EXPECT_EQ(chosen[3], w->flashword3) << "all three playing: the third again";
    // With flashword2 stopped, it is the first effect not playing; flashword is still playing.
    w->flashword2->Stop();  // its effect ran to its end
    arrange({{"H", 100}});
    type("h");
    EXPECT_TRUE(effect(w->flashword2)->calls.contains("Play"));
}

TEST_F(TypingTest, LettersReachingTheBarTogetherCountOneMissAndStartAgainAbove)
{
    // Bar at 745: A sits on it, B and D are below it, C is one pixel short and E is far up.
    arrange({{"A", 745}, {"B", 760}, {"C", 744}, {"D", 800}, {"E", 100}});
    // A fixed step of 2 makes the new positions predictable.
    for (int i = 0; i < 5; ++i)
        w->lbl[i]->tag = 2;
    w->Timer1Timer();
    // Three letters reach the bar in one tick but count as a single miss.
    EXPECT_EQ(counters(), QStringList({"1", "0", "1"}));
    EXPECT_EQ(status(), TypingScoreLine(1, 0, 1));
    for (int i : {0, 1, 3}) {
        const WholeRange again = AgainTopRange(i);
        // A replaced letter is placed in its restart range and moved by a new step in the same
        // tick, hence the shifted bounds.
        EXPECT_GE(w->lbl[i]->y(), again.low + 1) << i << ": placed and moved by its new step";
        EXPECT_LT(w->lbl[i]->y(), again.high + 4) << i;
    }
    // A label counts by where it stood when the tick began: C at 744 is moved to 746 and counted
    // only on the next tick.
    EXPECT_EQ(w->lbl[2]->y(), 746) << "one pixel above the bar: it falls on";
    EXPECT_EQ(w->lbl[4]->y(), 102);
    w->Timer1Timer();
    EXPECT_EQ(counters(), QStringList({"2", "0", "2"})) << "C arrived on the next tick";
}

TEST_F(TypingTest, TheAccuracyIsTruncated)
{
    // 2 right out of 3 is 66.67%, shown as 66%.
    EXPECT_EQ(TypingScoreLine(3, 2, 1), "共输入：[3]个字母，有[1]个不正确，正确率：【66%】");
    EXPECT_EQ(TypingScoreLine(1, 1, 0), "共输入：[1]个字母，有[0]个不正确，正确率：【100%】");
    EXPECT_EQ(TypingScoreLine(2, 1, 1), "共输入：[2]个字母，有[1]个不正确，正确率：【50%】");
}

TEST_F(TypingTest, EachSpeedAndTimeChoiceStartsANewRound)
{
    struct Choice {
        // Pointer to the radio-button member, so one loop can click each speed.
        QRadioButton *TypingWindow::*button;
        int tick;
        // Step range: tags are at least low and less than high.
        WholeRange step;
        const char *status;
    };
    const Choice choices[] = {
        {&TypingWindow::rb1, 50, {1, 2}, "转换字母下落速度为：[较慢]，重新记录数据。"},
        {&TypingWindow::rb3, 30, {1, 5}, "转换字母下落速度为：[稍快]，重新记录数据。"},
        {&TypingWindow::rb2, 38, {1, 3}, "转换字母下落速度为：[一般]，重新记录数据。"},
    };
    for (const Choice &choice : choices) {
        arrange({{"A", 100}});
        // "az" gives one hit and one miss, so the counter reset is visible.
        type("az");
        // Five seconds pass so a countdown that was not restarted would be off 180.
        p.t.clock.advance(5000);
        (w->*choice.button)->click();
        EXPECT_EQ(w->Timer1.interval(), choice.tick) << choice.status;
        EXPECT_EQ(w->speed().low, choice.step.low) << choice.status;
        EXPECT_EQ(w->speed().high, choice.step.high) << choice.status;
        EXPECT_EQ(status(), choice.status);
        EXPECT_EQ(counters(), QStringList({"0", "0", "0"})) << choice.status;
        // Focus follows the clicked speed button.
        EXPECT_EQ(w->focusWidget(), w->*choice.button) << choice.status;
        EXPECT_EQ(w->secondsLeft(), 180) << choice.status << ": the countdown starts again";
        for (int i = 0; i < FallingLetterCount; ++i) {
            EXPECT_FALSE(w->lbl[i]->text().isEmpty());
            EXPECT_LT(w->lbl[i]->y(), StartTopRange(i).high) << "placed for a new round";
            EXPECT_GE(w->lbl[i]->tag, choice.step.low);
            EXPECT_LT(w->lbl[i]->tag, choice.step.high);
        }
    }
    // setCurrentIndex() does not emit activated, so the test emits it as a user's choice would.
    w->cmb_timer->setCurrentIndex(1);
    emit w->cmb_timer->activated(1);
    // Index 1 is the one-minute round; focus goes back to the checked speed button.
    EXPECT_EQ(w->secondsLeft(), 60);
    EXPECT_EQ(w->focusWidget(), w->rb2);
}

TEST_F(TypingTest, AOneMinuteRoundEndsOnThe61stSecondWithItsBoxAndThenKeysCountNothing)
{
    w->cmb_timer->setCurrentIndex(1);
    emit w->cmb_timer->activated(1);
    arrange({{"A", 100}, {"B", 100}});
    // Two hits and one miss make the score the box must repeat.
    type("abz");
    const QString score = status();
    // Letters keep falling all minute: nothing may reach the bar meanwhile.
    w->Timer1.stop();
    // After 60 seconds the countdown reads 0 but the round still runs.
    p.t.clock.advance(60000);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty()) << "0 seconds left is not yet the end";
    EXPECT_TRUE(w->roundRunning());
    // The round ends one second later, on the 61st second.
    p.t.clock.advance(1000);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    const MessageBoxRecord box = p.t.dialogs.shown()[0];
    EXPECT_EQ(box.title, "键盘练习提示！");
    EXPECT_EQ(box.icon, MessageIcon::Information);
    // The box text is the round's label, two \r, then the status line at the end.
    EXPECT_EQ(box.text, "【 １分钟练习 】键盘字母的水平：\r\r" + score);
    // Both timers stop and every label is emptied.
    EXPECT_FALSE(w->Timer1.isEnabled());
    EXPECT_FALSE(w->Timer2.isEnabled());
    for (FallingLetter *label : w->lbl)
        EXPECT_TRUE(label->text().isEmpty());
    // Takes any sounds played up to here, so the check below sees only sounds from the late keys.
    p.sounds();

    type("a1");
    EXPECT_EQ(status(), score) << "after the time is up keys count for nothing";
    EXPECT_TRUE(p.sounds().isEmpty());
    // Waiting longer shows no second box.
    p.t.clock.advance(5000);
    EXPECT_EQ(p.t.dialogs.shown().size(), 1);

    // Choosing a speed starts a new round with the combo's one-minute limit kept.
    w->rb3->click();
    EXPECT_TRUE(w->roundRunning()) << "a new choice starts a new round";
    EXPECT_TRUE(w->Timer1.isEnabled());
    EXPECT_EQ(w->secondsLeft(), 60);
}

// Index 0 has no time limit, so the countdown timer does not run.
TEST_F(TypingTest, WithoutATimeLimitTheRoundGoesOn)
{
    w->cmb_timer->setCurrentIndex(0);
    emit w->cmb_timer->activated(0);
    EXPECT_FALSE(w->Timer2.isEnabled());
    p.t.clock.advance(10 * 60 * 1000);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    EXPECT_TRUE(w->roundRunning());
    // Ten minutes of uncaught letters give misses, proving Timer1 kept running.
    EXPECT_GT(w->counters().wrong, 0) << "letters kept reaching the bar";
}

TEST_F(TypingTest, ReturnGoesBackToTheLettersMenuAndLetsEverythingGo)
{
    // QPointer becomes null when the window is deleted.
    QPointer<TypingWindow> typing = w;
    QPointer<AppWindow> chooser = p.t.windows.findShown("TfrmABCChoise");
    // While the exercise is open the letters menu is moved off screen.
    AppWindow *menu = p.lettersMenu();
    ASSERT_TRUE(menu->isOffScreen());
    // Clearing the calls lets the check below see only what returning did to the menu movie.
    ProgramFixture::background(menu)->calls.clear();
    w->btnreturn->click();
    // The typing window goes on the first pass and its chooser on the second.
    ProgramFixture::deleteClosedWindows();
    ProgramFixture::deleteClosedWindows();  // the chooser goes once the typing window has
    EXPECT_TRUE(typing.isNull());
    EXPECT_TRUE(chooser.isNull()) << "the chooser that opened it goes too";
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(p.t.windows.foreground(), menu);
    // The menu's background movie is reset to frame 0 and stopped.
    EXPECT_EQ(ProgramFixture::background(menu)->calls, QStringList({"GotoFrame 0", "Stop"}));
    p.sounds();
    // After the windows are gone, ten seconds pass with no sound from the game.
    p.t.clock.advance(10000);
    EXPECT_TRUE(p.sounds().isEmpty());
}
