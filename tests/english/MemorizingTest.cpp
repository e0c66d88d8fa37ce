/*
 * Checks the word-memorizing window opened from the English menu through WordBookFixture on a
 * five-word book. Each word is said as it is shown and its meaning 3500 ms later. btnnext and
 * btnprev step through the list with a box at either end, and auto-play moves on every 7000 ms.
 * The tests also cover SentenceClip times and sentence playback, the speed-memorizing panel,
 * spelling and practice windows opened over it with its sounds and timers stopped, choosing books,
 * and closing. Tests call heard and boxes once to set aside earlier output before checking what
 * comes next.
 */
#include "windows/LessonList.h"
#include "windows/Windows.h"
#include "catalogue/WordFileKey.h"
#include "english/SentenceClip.h"
#include "english/SpeedPanel.h"
#include "english/SpellingWindow.h"
#include "english/WordMemorizingWindow.h"
#include "english/HappyPracticeWindow.h"

#include "SoundFixtures.h"
#include "WordBookFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The box for trying to pass the last word. Both btnnext and the end of auto-play show it.
const QString LastWordBox = QStringLiteral("[ 快乐记单词 ] 说明！|已经是当前列表中最后一个学习内容，可以选择其它内容进行学习！");

struct MemorizingTest : ::testing::Test, WordBookFixture {
    WordMemorizingWindow *open() { return WordBookFixture::open<WordMemorizingWindow>("Tfrmyygj", "btnkljdc"); }
    // The fake movie that stands behind FlashWord, whose path names the word movie.
    static FakeMovie *word(WordMemorizingWindow *w) { return ProgramFixture::fake(w->FlashWord); }
    // The file of sentences: 8 s of tone.
    void writeSentences()
    {
        p.t.writeFile("Data/systxt/sten.dat", "");
        writeTone(p.t.programDir() + "/Data/systxt/sten.dat", {.seconds = 8});
        // The data is refreshed before the window opens, so the new file is seen.
        p.t.data.refresh();
    }
    // Lets the virtual clock run on.
    void wait(int ms) { p.t.clock.advance(ms); }
};

} // namespace

TEST_F(MemorizingTest, OpensOnTheFirstWordAndSaysItThenItsMeaning)
{
    WordMemorizingWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/SYS3.Dll");
    // The word movie path uses the file key of the first word, cat.
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/sound/EngLish/cat.mp3");
    EXPECT_EQ(var(w, "ichoise"), "1");
    EXPECT_EQ(var(w, "txt_English"), "cat");
    EXPECT_EQ(var(w, "txt_Chinese"), "猫");
    EXPECT_EQ(var(w, "txt_English_juzi"), "The cat says meow.");
    EXPECT_EQ(var(w, "txt_Chinese_juzi"), "小猫喵喵叫。");
    EXPECT_EQ(var(w, "str_cur"), "第1词，共5词");
    EXPECT_EQ(var(w, "strsndpath"), "file:///C|/Lumikid/Data/sound/");
    EXPECT_TRUE(bg(w)->calls.contains("TCallFrame _root 0"));
    // List entries are indented by four spaces.
    EXPECT_EQ(w->lbList->item(1)->text(), "    ice cream");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/cat.mp3"));
    // The word was shown as the window opened, 20 ms ago (the menu's slide).
    wait(3500 - 20 - 1);
    // 3479 ms here plus the 20 ms slide is one short of 3500, so the meaning comes only on the
    // next millisecond.
    EXPECT_EQ(heard(), QStringList());
    wait(1);
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/猫.mp3"));
    wait(10000);
    EXPECT_EQ(heard(), QStringList()) << "without auto-play the word stays";
    EXPECT_EQ(w->currentIndex(), 0);
}

TEST_F(MemorizingTest, WordMoviesAreNamedByTheFileKeyAndVoicesByTheWord)
{
    struct Case {
        const char *word, *key;
    };
    // Inner spaces become "__" and hyphens become "_", and outer spaces are trimmed. For example,
    // "a b-c" gives a__b_c.
    for (const Case &c : {Case{"ice cream", "ice__cream"}, Case{"T-shirt", "T_shirt"}, Case{" cat ", "cat"},
                          Case{"jack-in-the-box", "jack_in_the_box"}, Case{"a b-c", "a__b_c"}})
        EXPECT_EQ(WordFileKey(c.word), c.key) << c.word;

    WordMemorizingWindow *w = open();
    heard();
    bg(w)->send("btnnext");
    // The movie is named by the file key, and the voice by the word as written, with its space.
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/sound/EngLish/ice__cream.mp3");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/ice cream.mp3"));
    EXPECT_EQ(var(w, "str_biaoti"), "ice cream");
    bg(w)->send("btnnext");
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/sound/EngLish/T_shirt.mp3");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/T-shirt.mp3"));
    EXPECT_EQ(var(w, "str_cur"), "第3词，共5词");
}

TEST_F(MemorizingTest, SteppingPastEitherEndWarnsAndStays)
{
    WordMemorizingWindow *w = open();
    // Stepping back from the first word shows its box and stays on index 0.
    bg(w)->send("btnprev");
    EXPECT_EQ(boxes(), QStringList("[ 快乐记单词 ] 说明！|当前已经是第一个学习内容了！"));
    EXPECT_EQ(w->currentIndex(), 0);
    // Four steps reach apple, the fifth word, without any box.
    for (int i = 0; i < 4; ++i)
        bg(w)->send("btnnext");
    EXPECT_EQ(var(w, "txt_English"), "apple");
    EXPECT_EQ(boxes(), QStringList());
    heard();
    // A fifth step shows LastWordBox, stays on index 4 and says nothing.
    bg(w)->send("btnnext");
    EXPECT_EQ(boxes(), QStringList(LastWordBox));
    EXPECT_EQ(w->currentIndex(), 4);
    EXPECT_EQ(heard(), QStringList()) << "the last word is not said again";
}

TEST_F(MemorizingTest, AutoPlayAdvancesEverySevenSecondsAndStopsAtTheLastWord)
{
    WordMemorizingWindow *w = open();
    bg(w)->send("btnnext");
    bg(w)->send("btnnext");
    bg(w)->send("btnnext");  // dog, word 4 of 5
    heard();
    // Turning auto-play on says the current word again at once.
    bg(w)->send("btnauto", "1");
    EXPECT_TRUE(w->autoPlay());
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/dog.mp3")) << "the current word again";
    wait(3500);
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/狗.mp3"));
    wait(3500);
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/apple.mp3"));
    EXPECT_EQ(var(w, "str_biaoti"), "apple");
    EXPECT_EQ(w->currentIndex(), 4);
    // Within the next 7000 ms, apple's meaning comes at 3500 ms and the step past the end at 7000
    // ms shows the box. After that, auto-play stays silent.
    wait(7000);
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/苹果.mp3"));
    EXPECT_EQ(boxes(), QStringList(LastWordBox));
    wait(20000);
    EXPECT_EQ(heard(), QStringList());

    bg(w)->send("btnauto", "0");
    EXPECT_FALSE(w->autoPlay());
}

TEST_F(MemorizingTest, SentenceClipTimes)
{
    struct Case {
        const char *sndJuzi;
        bool plays;
        double start, end;
    };
    // The format is start,end in m:ss. An end of 0 means play to the end of the file. An end equal
    // to or before the start gives no clip, as do both times at zero and malformed times. "1:05"
    // is 65 s.
    for (const Case &c : {Case{"0:00,0:02.5", true, 0, 2.5}, Case{"1:05,0:00", true, 65, 0},
                          Case{"0:07,0:07", false, 0, 0}, Case{"0:05,0:02", false, 0, 0},
                          Case{"0:00,0:00", false, 0, 0}, Case{":05,0:07", false, 0, 0},
                          Case{"soon", false, 0, 0}, Case{"0:x,0:07", false, 0, 0}}) {
        const auto span = SentenceClip::fromCatalogue(c.sndJuzi).span();
        ASSERT_EQ(span.has_value(), c.plays) << c.sndJuzi;
        if (span) {
            EXPECT_DOUBLE_EQ(span->start, c.start) << c.sndJuzi;
            EXPECT_DOUBLE_EQ(span->end, c.end) << c.sndJuzi;
        }
    }
    // A malformed start such as ":05" or "soon" counts as no start at all.
    EXPECT_FALSE(SentenceClip::fromCatalogue("soon").hasStart());
    EXPECT_FALSE(SentenceClip::fromCatalogue(":05,0:07").hasStart());
    EXPECT_TRUE(SentenceClip::fromCatalogue("1:05,0:00").hasStart());
}

TEST_F(MemorizingTest, TheSentenceButtonPlaysTheWordsClipUntilItsEnd)
{
    writeSentences();
    WordMemorizingWindow *w = open();
    bg(w)->send("btnjuzi");
    // The clip starts at position 0 and is watched so that it can be stopped at its end.
    const SoundHandle clip = w->sentence().handle();
    ASSERT_NE(clip, 0u);
    EXPECT_TRUE(p.t.sound.isPlaying(clip));
    EXPECT_TRUE(w->sentence().isWatching());
    EXPECT_EQ(p.t.sound.position(clip), 0);

    // A word whose clip cannot be read silences the sentence and plays none.
    bg(w)->send("btnnext");
    bg(w)->send("btnnext");
    bg(w)->send("btnnext");
    EXPECT_FALSE(p.t.sound.isPlaying(w->sentence().handle())) << "showing a word stops the sentence";
    bg(w)->send("btnjuzi");
    EXPECT_FALSE(p.t.sound.isPlaying(w->sentence().handle()));

    // Apple's clip, from 65 s to the end, lies beyond this file's end.
    bg(w)->send("btnnext");
    bg(w)->send("btnjuzi");
    EXPECT_FALSE(p.t.sound.isPlaying(w->sentence().handle()));
}

TEST_F(MemorizingTest, NoSentenceFileMeansNoSentence)
{
    WordMemorizingWindow *w = open();
    // Without the sentence file no clip is ever opened, so the handle stays 0.
    bg(w)->send("btnjuzi");
    EXPECT_EQ(w->sentence().handle(), 0u);
}

TEST_F(MemorizingTest, SpeedMemorizingDropsEachWordAndOffersToStartAgain)
{
    WordMemorizingWindow *w = open();
    SpeedPanel *panel = w->pnldcsj;
    // Index 0 shows the first word after 4000 ms.
    panel->cmbrate->setCurrentIndex(0);
    heard();
    bg(w)->send("btndcsj");
    EXPECT_TRUE(panel->isActive());
    EXPECT_EQ(w->windowTitle(), "单词速记");
    EXPECT_EQ(panel->cmbrate->currentText(), "单词速度: 中");
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_EQ(panel->lblstate->text(), "单词类别为：《学前单词 1 》，单词总量：5");
    EXPECT_TRUE(panel->lblword->text().startsWith("即将开始单词快速学习！"));
    // At 3999 ms nothing is said, not even cat's meaning, because entering the mode stopped that
    // timer too.
    wait(3999);
    EXPECT_EQ(heard(), QStringList()) << "the meaning's timer stopped too";
    wait(1);
    EXPECT_EQ(panel->lblword->text(), "cat");
    EXPECT_EQ(panel->lblstate->text(), "当前词是第1个，单词总量：5");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/cat.mp3"));
    EXPECT_LT(panel->lblword->y(), 0) << "the word starts above the panel";
    wait(1000);
    // The word settles at the panel's middle less BarHeight, and after 1000 ms it lies within one
    // 30-pixel step of that place.
    const int rest = panel->height() / 2 - SpeedPanel::BarHeight - panel->lblword->height() / 2;
    EXPECT_GE(panel->lblword->y(), rest) << "and drops in steps of 30 to its place";
    EXPECT_LT(panel->lblword->y(), rest + 30);

    // Slow: 8 s a word; a click on the word says it again.
    panel->cmbrate->setCurrentIndex(2);
    // Activating index 2 restarts the timer at 8000 ms. Nothing comes at 7999 ms after the switch,
    // and ice cream comes at 8000 ms.
    emit panel->cmbrate->activated(2);
    wait(3000);
    wait(4999);
    EXPECT_EQ(heard(), QStringList());
    wait(1);
    EXPECT_EQ(panel->lblword->text(), "ice cream");
    QTest::mouseClick(panel->lblword, Qt::LeftButton);
    EXPECT_EQ(heard(), QStringList({"Data/Sound/word/ice cream.mp3", "Data/Sound/word/ice cream.mp3"}));

    // Three more ticks show T-shirt, dog and apple.
    for (int i = 0; i < 3; ++i)
        wait(8000);
    EXPECT_EQ(panel->lblword->text(), "apple");
    heard();
    // The tick after apple asks whether to start again with an OK/Cancel box.
    wait(8000);
    const QList<MessageBoxRecord> shown = p.t.dialogs.takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "单词速记学习完毕！");
    EXPECT_EQ(shown[0].buttons, MessageButtons::OkCancel);
    // OK (the scripted answer): the first word on the next tick.
    wait(8000);
    EXPECT_EQ(panel->lblword->text(), "cat");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/cat.mp3"));

    // Back: the panel goes, the current word comes again.
    QTest::mouseClick(panel->btnreturn, Qt::LeftButton);
    EXPECT_FALSE(panel->isActive());
    EXPECT_EQ(w->windowTitle(), "快乐记单词");
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/sound/EngLish/cat.mp3");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/cat.mp3"));
    wait(20000);
    // The counter stays where it was through 20000 ms, so the panel's timer is stopped.
    EXPECT_EQ(panel->counter(), 1) << "its timer stopped";
}

TEST_F(MemorizingTest, CancelAtTheEndOfSpeedMemorizingAndTheCloseButtonReturnToTheWords)
{
    WordMemorizingWindow *w = open();
    bg(w)->send("btndcsj");
    // Five 4000 ms ticks show all five words.
    for (int i = 0; i < 5; ++i)
        wait(4000);
    // Past the last word, answered Cancel.
    p.t.dialogs.answerPositively(false);
    // The sixth tick, answered Cancel, leaves the mode and restores the title.
    wait(4000);
    EXPECT_FALSE(w->pnldcsj->isActive());
    EXPECT_EQ(w->windowTitle(), "快乐记单词");

    bg(w)->send("btndcsj");
    // While the panel is active, close leaves the mode and keeps the window shown.
    w->close();
    EXPECT_FALSE(w->pnldcsj->isActive());
    EXPECT_FALSE(w->isOffScreen()) << "the close button leaves the mode, not the window";
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MemorizingTest, SpellingAndPracticeOpenOverItWithNothingLeftSpeaking)
{
    writeSentences();
    WordMemorizingWindow *w = open();
    bg(w)->send("btnnext");  // ice cream
    bg(w)->send("btnauto", "1");
    bg(w)->send("btnjuzi");
    heard();
    // Opening spelling turns auto-play off, stops Timer4 and silences the sentence.
    bg(w)->send("btnbcgg");
    auto *spelling = qobject_cast<SpellingWindow *>(p.t.windows.find("Tfrmbcgg"));
    ASSERT_NE(spelling, nullptr);
    EXPECT_TRUE(spelling->isVisible());
    EXPECT_FALSE(w->autoPlay());
    EXPECT_FALSE(w->Timer4.isEnabled());
    EXPECT_FALSE(p.t.sound.isPlaying(w->sentence().handle()));
    // After the 20 ms slide the memorizing window is off screen and its word movie is set to
    // key.swf.
    wait(20);
    EXPECT_TRUE(w->isOffScreen());
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    // Spelling receives the current word, its Chinese and the sound path.
    EXPECT_EQ(var(spelling, "strkey"), "ice cream");
    EXPECT_EQ(var(spelling, "strchinese"), "冰淇淋");
    EXPECT_EQ(var(spelling, "str_path"), "C|/Lumikid/Data/sound/");
    wait(20000);
    EXPECT_EQ(heard(), QStringList()) << "nothing of the memorizing window speaks over spelling";
    bg(spelling)->send("btnword");
    bg(spelling)->send("btnchinese");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/word/ice cream.mp3", "Data/Sound/word/冰淇淋.mp3"}));

    // Leaving spelling brings the memorizing window back, reloads ice cream's movie and says the
    // word once.
    bg(spelling)->send("btnexit");
    EXPECT_FALSE(spelling->isVisible());
    EXPECT_FALSE(w->isOffScreen());
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/sound/EngLish/ice__cream.mp3");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/ice cream.mp3"));

    bg(w)->send("btnkllx");
    auto *practice = qobject_cast<HappyPracticeWindow *>(p.t.windows.findShown("Tfrmkllx"));
    ASSERT_NE(practice, nullptr);
    // The practice's hint is the catalogue name of the current book.
    EXPECT_EQ(practice->hint, "EngLish_Word_1");
    EXPECT_FALSE(w->Timer4.isEnabled());
    heard();
    wait(20000);
    EXPECT_EQ(heard(), QStringList());
    EXPECT_TRUE(w->isOffScreen());
    bg(practice)->send("btnExit");
    // After the practice is deleted, the memorizing window is back on the word it had.
    ProgramFixture::deleteClosedWindows();
    EXPECT_FALSE(w->isOffScreen());
    EXPECT_EQ(var(w, "txt_English"), "ice cream");
}

TEST_F(MemorizingTest, AnEmptyBookShowsOneBoxAndNothingElse)
{
    p.writeCatalogue("EngLish_Word_1", {});
    p.t.data.refresh();
    WordMemorizingWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(boxes().size(), 1);
    // In the empty book, every command and auto-play do nothing: no box, no sound, no panel, no
    // practice window.
    for (const char *command : {"btnnext", "btnprev", "btnjuzi", "btndcsj", "btnbcgg", "btnkllx"})
        bg(w)->send(command);
    bg(w)->send("btnauto", "1");
    wait(20000);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(heard(), QStringList());
    EXPECT_FALSE(w->pnldcsj->isActive());
    EXPECT_EQ(p.t.windows.findShown("Tfrmkllx"), nullptr);
    EXPECT_FALSE(w->isOffScreen());
}

TEST_F(MemorizingTest, TheBooksChooserChangesTheBookFromItsFirstWord)
{
    writeBook(2, 2);
    WordMemorizingWindow *w = open();
    bg(w)->send("btnnext");
    bg(w)->send("btnmulu");
    // choicebook without a book number leaves the window on the current word, index 1.
    bg(w)->send("choicebook");
    EXPECT_EQ(w->currentIndex(), 1) << "without a book, the current word again";
    // Book 2 restarts from its first word, with ichoise and the count following it.
    bg(w)->send("choicebook", "2");
    EXPECT_EQ(w->bookNumber(), 2);
    EXPECT_EQ(w->wordCount(), 2);
    EXPECT_EQ(var(w, "ichoise"), "2");
    EXPECT_EQ(var(w, "str_cur"), "第1词，共2词");
    // A book the pack does not have: one box, and book 2 stays.
    boxes();
    // A missing book 3 shows one box and keeps book 2, which the practice hint then confirms.
    bg(w)->send("choicebook", "3");
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(w->bookNumber(), 2);
    bg(w)->send("btnkllx");
    auto *practice = p.t.windows.findShown("Tfrmkllx");
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->hint, "EngLish_Word_2");
}

TEST_F(MemorizingTest, ClosingStopsEverythingAndBringsTheMenuBack)
{
    writeSentences();
    WordMemorizingWindow *w = open();
    bg(w)->send("btnauto", "1");
    bg(w)->send("btnjuzi");
    // Exiting stops auto-play and the sentence, sets both paths to key.swf and brings the menu
    // Tfrmyygj back on screen.
    bg(w)->send("btnexit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Timer4.isEnabled());
    EXPECT_FALSE(p.t.sound.isPlaying(w->sentence().handle()));
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_EQ(word(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_FALSE(p.t.windows.find("Tfrmyygj")->isOffScreen());
}
