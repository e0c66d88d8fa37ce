/*
 * Tests the happy-practice word quiz at two levels: the drawing routine DrawPracticeChoices with
 * CanOfferFourChoices, and the HappyPracticeWindow reached from WordMemorizingWindow. The fixture
 * opens the practice window through the memorizing window's background movie, then reads the quiz
 * state back as movie variables: the four answer slots, strkey for the right slot, the hint and
 * the sound to read. Window tests script p.t.random before opening or switching so the target word
 * and the right slot are known in advance, and call heard() to take the sounds played so far.
 */
#include "windows/Windows.h"
#include "platform/Random.h"
#include "english/PracticeChoices.h"
#include "english/WordMemorizingWindow.h"
#include "english/HappyPracticeWindow.h"

#include "WordBookFixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct PracticeTest : ::testing::Test, WordBookFixture {
    // Happy practice the way a child reaches it: from word memorizing.
    HappyPracticeWindow *open()
    {
        // Returns null when the memorizing window does not open; every caller asserts on the
        // result, so the test stops there.
        WordMemorizingWindow *words = WordBookFixture::open<WordMemorizingWindow>("Tfrmyygj", "btnkljdc");
        if (!words)
            return nullptr;
        // Takes the sounds played while opening the memorizing window, so later heard() calls see
        // only what the practice window plays.
        heard();
        bg(words)->send("btnkllx");
        // Looks up the shown window by class name; qobject_cast gives null if that window is not a
        // HappyPracticeWindow.
        return qobject_cast<HappyPracticeWindow *>(p.t.windows.findShown("Tfrmkllx"));
    }
    // The answer slots' texts, "btna" to "btnd".
    static QStringList answers(AppWindow *w)
    {
        // Slot order a, b, c, d matches the indices used by choices.right and strkey, so
        // answers(w).at(strkey) is the right answer.
        return {var(w, "btna"), var(w, "btnb"), var(w, "btnc"), var(w, "btnd")};
    }
};

} // namespace

TEST_F(PracticeTest, FourDifferentChoicesWithTheRightOneInItsSlot)
{
    // Every target, pools of 4 to 9, many draws; a pool with two entries
    // of the same text still reads four different answers.
    for (int n = 4; n <= 9; ++n) {
        // Pool texts w0, w1, … are all different, so distinct indices already mean distinct texts
        // here.
        QStringList pool;
        for (int i = 0; i < n; ++i)
            pool << QStringLiteral("w%1").arg(i);
        // twins repeats "w0" at index n, so indices 0 and n share a text; for n = 4 both index 0
        // and index 4 read "w0".
        QStringList twins = pool;
        twins << QStringLiteral("w0");
        for (const QStringList &answers : {pool, twins}) {
            // Seeding with n makes each pool size reproducible, and both pools of one size see the
            // same seed.
            SeededRandom random{static_cast<unsigned>(n)};
            for (int round = 0; round < 200; ++round) {
                // t cycles through every index, so for twins the duplicate index n is itself a
                // target in some rounds.
                const int t = round % int(answers.size());
                const PracticeChoices choices = DrawPracticeChoices(random, t, answers);
                ASSERT_GE(choices.right, 0);
                ASSERT_LT(choices.right, 4);
                // entries holds indices into answers, and the slot named by right must hold the
                // target index.
                EXPECT_EQ(choices.entries[choices.right], t);
                QSet<QString> texts;
                for (int entry : choices.entries)
                    texts.insert(answers.at(entry));
                // Counting texts rather than indices is what catches a draw that takes both twins.
                EXPECT_EQ(texts.size(), 4) << "pool " << answers.size() << " target " << t;
            }
        }
    }
    // Four choices need four different texts: three texts, or four with a repeat, are not enough.
    EXPECT_FALSE(CanOfferFourChoices({"a", "b", "c"}));
    EXPECT_FALSE(CanOfferFourChoices({"a", "b", "c", "c"}));
    EXPECT_TRUE(CanOfferFourChoices({"a", "b", "c", "d"}));
}

TEST_F(PracticeTest, TheSlotsFollowTheRightSlot)
{
    // Right slot, then u, v, w: each slot's order as the answer table gives.
    const QStringList pool = {"a", "b", "c", "d", "e", "f"};
    struct Case {
        int slot;
        std::array<int, 4> entries;
    };
    // With target 0 and draws 1, 2, 3, slot 3 gives {3, 1, 2, 0} rather than {1, 2, 3, 0}, so the
    // other slots are not simply filled left to right.
    for (const Case &c : {Case{0, {0, 1, 2, 3}}, Case{1, {1, 0, 2, 3}}, Case{2, {2, 1, 0, 3}}, Case{3, {3, 1, 2, 0}}}) {
        // The first scripted value picks the right slot; the rest are the draws for the other
        // entries.
        ScriptedRandom random{c.slot, 1, 2, 3};
        EXPECT_EQ(DrawPracticeChoices(random, 0, pool).entries, c.entries) << c.slot;
    }
    // A clash moves up from the target when it lies in the lower half, or
    // into the lower half otherwise.
    ScriptedRandom random{0, 4, 0, 4, 0, 5, 5, 1};
    // Target 4 in a pool of six, with draws that repeat 0, 4 and 5; the result must still be four
    // different indices with 4 in slot 0.
    EXPECT_EQ(DrawPracticeChoices(random, 4, pool).entries, (std::array<int, 4>{4, 0, 5, 1}));
    // Every scripted value was consumed, so resolving the clashes took all eight draws.
    EXPECT_TRUE(random.exhausted());
}

TEST_F(PracticeTest, AsksAnEnglishWordWithFourChineseAnswers)
{
    // Target index 1 and right slot 2 are why btnc holds the answer and strkey reads "2" below.
    p.t.random.script({1, 2});  // the target, then the right slot
    HappyPracticeWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/KLLX.dll");
    EXPECT_EQ(w->direction(), HappyPracticeWindow::Direction::English);
    EXPECT_EQ(w->currentWord(), "ice cream");
    EXPECT_EQ(w->lbListEnglish.size(), 5);
    EXPECT_EQ(var(w, "strkey"), "2");
    EXPECT_EQ(var(w, "btnc"), "冰淇淋");
    const QStringList four = answers(w);
    EXPECT_EQ(QSet<QString>(four.cbegin(), four.cend()).size(), 4);
    EXPECT_EQ(var(w, "txthint"), "ice cream");
    EXPECT_EQ(var(w, "txtread"), "C|/Lumikid/Data/sound/word/ice cream.mp3");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/ice cream.mp3"));
    // The English direction calls frame 0; the Chinese test below expects frame 36.
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList("TCallFrame _root 0"));
    EXPECT_TRUE(bg(w)->IsPlaying());
}

TEST_F(PracticeTest, DirectionsAndTheHint)
{
    HappyPracticeWindow *w = open();
    ASSERT_NE(w, nullptr);
    // Clearing the recorded calls lets the TCallFrame check below see only what the switch to
    // Chinese did.
    bg(w)->takeCalls();
    heard();
    // The switch draws a new question, so its value is scripted just before the command.
    p.t.random.script({3});
    bg(w)->send("btnChinese");
    EXPECT_EQ(w->direction(), HappyPracticeWindow::Direction::Chinese);
    EXPECT_EQ(w->currentWord(), "狗");
    EXPECT_EQ(w->counterpart(), "dog");
    EXPECT_TRUE(answers(w).contains("dog"));
    // strkey holds the right slot's index as text; converting it selects that slot's answer.
    EXPECT_EQ(answers(w).at(var(w, "strkey").toInt()), "dog");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/狗.mp3"));
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList("TCallFrame _root 36"));

    bg(w)->send("btnhidehint");
    EXPECT_EQ(var(w, "txthint"), "");
    // "btn" asks the next question; the direction and the hidden hint must survive it.
    bg(w)->send("btn");
    EXPECT_EQ(w->direction(), HappyPracticeWindow::Direction::Chinese) << "the next question keeps the direction";
    EXPECT_EQ(var(w, "txthint"), "") << "and the hint stays hidden";
    bg(w)->send("btnshowhint");
    EXPECT_EQ(var(w, "txthint"), w->currentWord());
    heard();
    bg(w)->send("btnword");
    // The sound path is built from the current word, whichever direction is active.
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/" + w->currentWord() + ".mp3"));

    bg(w)->send("btnEnglish");
    EXPECT_EQ(w->direction(), HappyPracticeWindow::Direction::English);
    // In either direction the right slot holds counterpart(), the other language's form of the
    // current word.
    EXPECT_EQ(answers(w).at(var(w, "strkey").toInt()), w->counterpart());
}

TEST_F(PracticeTest, ABookOfFewerThanFourWordsSaysSoOnceAndAsksNothing)
{
    writeBook(1, 3);
    HappyPracticeWindow *w = open();
    ASSERT_NE(w, nullptr);
    // Opening with too few words shows exactly one box and plays no sound.
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(heard(), QStringList());
    // None of these commands may show the box again, fill a slot or play a sound.
    for (const char *command : {"btn", "btnEnglish", "btnChinese", "btnword"})
        bg(w)->send(command);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(var(w, "btna"), "");
    EXPECT_EQ(heard(), QStringList());
}
