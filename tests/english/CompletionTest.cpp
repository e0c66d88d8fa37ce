/*
 * Checks the word-completion practice at two levels. DrawCompletionQuestion replaces one letter of
 * a word with "__" and offers four different choices, with the missing letter at index right.
 * WordCompletionWindow is opened from the English menu through WordBookFixture, driven with
 * commands such as btnright and read back through its variables. A right answer moves on only
 * after a 2000 ms pause on the virtual clock. The tests cover a whole round of a five-word book,
 * restarting after OK, closing on Cancel, switching books and an empty book.
 */
#include "windows/Windows.h"
#include "windows/CataloguePractice.h"
#include "platform/Random.h"
#include "english/CompletionQuestion.h"
#include "english/WordCompletionWindow.h"

#include "WordBookFixture.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

struct CompletionTest : ::testing::Test, WordBookFixture {
    WordCompletionWindow *open() { return WordBookFixture::open<WordCompletionWindow>("Tfrmyygj", "btnbqdc"); }
    // The four choice strings in slot order a to d, so index 0 is stra and index 3 is strd.
    static QStringList choices(AppWindow *w)
    {
        return {var(w, "stra"), var(w, "strb"), var(w, "strc"), var(w, "strd")};
    }
    // Answers right and lets the 2 s pause pass.
    void answerRight(AppWindow *w)
    {
        bg(w)->send("btnright");
        p.t.clock.advance(2000);
    }
};

} // namespace

TEST_F(CompletionTest, TheGapFallsOnALetterAndTheChoicesDiffer)
{
    for (const QString &word : {QStringLiteral("ice cream"), QStringLiteral("T-shirt"), QStringLiteral("cat"),
                                QStringLiteral("jack-in-the-box")}) {
        // Each word restarts from the same seed, so every run draws the same 100 questions.
        SeededRandom random(7);
        for (int round = 0; round < 100; ++round) {
            const CompletionQuestion q = DrawCompletionQuestion(random, word);
            ASSERT_EQ(q.missing.size(), 1);
            EXPECT_TRUE(q.missing.at(0).isLetter()) << word.toStdString();
            const qsizetype gap = q.gapped.indexOf(QStringLiteral("__"));
            // Putting the missing text back in place of "__" must give the word again, which
            // proves the gap covers exactly one character. For example, "c__t" plus "a" gives
            // "cat".
            EXPECT_EQ(q.gapped.left(gap) + q.missing + q.gapped.mid(gap + 2), word);
            EXPECT_EQ(q.choices.at(q.right), q.missing);
            // A set of the four choices keeps four entries only if no choice repeats.
            EXPECT_EQ(QSet<QString>(q.choices.cbegin(), q.choices.cend()).size(), 4);
        }
    }
}

TEST_F(CompletionTest, OneLetterWordsAndCapitals)
{
    ScriptedRandom single{0, 3, 1, 0, 2, 3};  // the gap, the slot, then b, a (the missing one, drawn again), c, d
    const CompletionQuestion a = DrawCompletionQuestion(single, "a");
    EXPECT_EQ(a.gapped, "__");
    EXPECT_EQ(a.choices, QStringList({"b", "c", "d", "a"}));
    // The slot draw of 3 put "a" at index 3, and index 3 is named d.
    EXPECT_EQ(a.rightSlotName(), "d");

    // A missing capital may stand beside its own lower-case letter.
    ScriptedRandom capital{0, 0, 19, 0, 1};
    // Draw 0 hides the T and slot 0 holds it. The draws 19, 0 and 1 then give t, a and b, and t is
    // kept even though it differs from the missing letter only in case.
    const CompletionQuestion t = DrawCompletionQuestion(capital, "T-shirt");
    EXPECT_EQ(t.gapped, "__-shirt");
    EXPECT_EQ(t.choices, QStringList({"T", "t", "a", "b"}));
    EXPECT_EQ(t.rightSlotName(), "a");
}

TEST_F(CompletionTest, AsksEveryWordOnceARoundAndTheSameOrderAfterOk)
{
    WordCompletionWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/BUQuan.dll");
    EXPECT_EQ(var(w, "str_read"), "英文");
    EXPECT_EQ(w->cmblist->currentText(), "学前单词 1");
    EXPECT_EQ(w->cmblist->count(), 8);
    QStringList round;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(var(w, "str_cur"), QStringLiteral("%1/5").arg(i + 1));
        const QString word = var(w, "allword");
        round << word;
        EXPECT_EQ(var(w, "str_english"), "file:///C|/Lumikid/Data/sound/word/" + word + ".mp3");
        // The first letter of str_key minus 'a' indexes the choices. For example, key "c" picks
        // strc, and that slot must hold the missing letter.
        EXPECT_EQ(choices(w).at(var(w, "str_key").at(0).unicode() - 'a'), w->question().missing);
        EXPECT_TRUE(bg(w)->calls.endsWith("Play"));
        answerRight(w);
    }
    QStringList words;
    for (const TestWord &word : FiveWords)
        words << QString::fromUtf8(word.english);
    // Both lists are sorted before they are compared, so the order of the round does not matter,
    // only that each of the five words came once.
    QStringList sorted = round;
    sorted.sort();
    words.sort();
    EXPECT_EQ(sorted, words) << "each word once";
    EXPECT_EQ(boxes(), QStringList("[ 补全单词 ] 说明！|小朋友，你已经完成了本类型的练习了。\r\r是否继续练习呢？\r\r"
                                   "点击[确定]，可重新练习，点击[取消]，将退出本练习！"));
    // With OK as the answer to the end box, the round starts again at 1/5 with the same first word
    // and that word's Chinese.
    EXPECT_EQ(var(w, "str_cur"), "1/5");
    EXPECT_EQ(var(w, "allword"), round.first()) << "OK: the same order again";
    EXPECT_EQ(var(w, "showchinese"), QString::fromUtf8(std::find_if(std::begin(FiveWords), std::end(FiveWords), [&](const TestWord &t) {
                                         return round.first() == QString::fromUtf8(t.english);
                                     })->chinese));
}

TEST_F(CompletionTest, ARightAnswerWaitsTwoSecondsAndCancelAtTheEndCloses)
{
    WordCompletionWindow *w = open();
    bg(w)->send("btnright");
    // A second right answer inside the pause does not start a second step.
    bg(w)->send("btnright");
    // 1999 ms is still the first word and 2000 ms is the second, so the pause is exactly 2000 ms.
    p.t.clock.advance(1999);
    EXPECT_EQ(var(w, "str_cur"), "1/5");
    p.t.clock.advance(1);
    EXPECT_EQ(var(w, "str_cur"), "2/5");
    p.t.clock.advance(10000);
    EXPECT_EQ(var(w, "str_cur"), "2/5") << "one report, one step";
    for (int i = 0; i < 3; ++i)
        answerRight(w);
    // Cancel is the answer to the box shown after the fifth word.
    p.t.dialogs.answerPositively(false);
    QPointer<AppWindow> window = w;
    answerRight(w);
    EXPECT_FALSE(w->isVisible());
    ProgramFixture::deleteClosedWindows();
    // The window is gone only after the closed windows are deleted, and then the menu Tfrmyygj is
    // back on screen.
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(p.t.windows.find("Tfrmyygj")->isOffScreen());
}

TEST_F(CompletionTest, TheBookListChangesTheBookAtOnce)
{
    writeBook(2, 2);
    WordCompletionWindow *w = open();
    // Index 1 is the second entry of the book list, whose book has two words, so the count
    // restarts at 1/2.
    emit w->cmblist->activated(1);
    EXPECT_EQ(w->book(), 1);
    EXPECT_EQ(var(w, "str_cur"), "1/2");
    // A book the pack does not have: one box, and the book before stays.
    boxes();
    // The index is set before activated is emitted, the way a user's pick would set it. Afterwards
    // the list goes back to index 1.
    w->cmblist->setCurrentIndex(2);
    emit w->cmblist->activated(2);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(w->cmblist->currentIndex(), 1);
    EXPECT_EQ(var(w, "str_cur"), "1/2");
}

TEST_F(CompletionTest, AnEmptyBookShowsOneBoxAndAsksNothing)
{
    p.writeCatalogue("EngLish_Word_1", {});
    p.t.data.refresh();
    WordCompletionWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(boxes().size(), 1);
    // After the pause, the empty book shows no further box and asks no word.
    answerRight(w);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(var(w, "allword"), "");
}
