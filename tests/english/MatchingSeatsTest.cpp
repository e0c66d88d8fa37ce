/*
 * Checks the matching-seats game opened from the English menu through GamesFixture. The tests
 * cover the paths and variables it is set up with, pausing and resuming the music, and the
 * wrong-word record in the shared state. Each word sent with strListCuoCi is counted in the
 * parallel lists SListCuoCi and NListCuoCi. btncuoci shows the record in the WrongWordsWindow,
 * ZeroListCuoCi empties it, and each new game starts with it empty.
 */
#include "english/WrongWordsWindow.h"
#include "english/MatchingSeatsWindow.h"

#include "GamesFixture.h"
#include "SoundFixtures.h"

#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct MatchingSeatsTest : ::testing::Test, GamesFixture {
    MatchingSeatsWindow *openGame() { return open<MatchingSeatsWindow>("Tfrmyygj", "btndhrz"); }
    // Looks up the window named Tfrmcuoci. The result is null if that window is not a
    // WrongWordsWindow.
    WrongWordsWindow *statistics() { return qobject_cast<WrongWordsWindow *>(p.t.windows.find("Tfrmcuoci")); }

    // Each row's columns 1 to 3 are joined with spaces, giving number, word and count. Column 4
    // holds only an icon.
    QStringList rows()
    {
        QStringList shown;
        for (int i = 0; i < statistics()->lvList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = statistics()->lvList->topLevelItem(i);
            shown << row->text(1) + " " + row->text(2) + " " + row->text(3);
        }
        return shown;
    }
};

} // namespace

TEST_F(MatchingSeatsTest, OpensWithItsPathsAndPausesTheMusic)
{
    p.t.state.MusicChannel = p.t.sound.createStream(writeTone(p.t.programDir() + "/music.wav", {.seconds = 5}));
    p.t.sound.play(p.t.state.MusicChannel);
    MatchingSeatsWindow *w = openGame();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "对号入座");
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/DHRZ.dll");
    // strbq holds two spaces.
    EXPECT_EQ(bg(w)->vars().value("strbq"), "  ");
    EXPECT_EQ(bg(w)->vars().value("strpath"), "C|/Lumikid/Data/sound/dhrz/");
    EXPECT_EQ(bg(w)->vars().value("strxmlpath"), "C|/Lumikid/Data/XML/");
    // The game is started by exactly one TCallFrame call.
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 0"}));
    EXPECT_FALSE(p.t.sound.isPlaying(p.t.state.MusicChannel));

    // Exit resumes the paused music and sets the path to key.swf.
    bg(w)->send("btnExit");
    EXPECT_TRUE(p.t.sound.isPlaying(p.t.state.MusicChannel));
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_FALSE(p.t.windows.find("Tfrmyygj")->isOffScreen());
}

// cat three times and dog once: two rows in the order first seen; words are
// matched exactly, so "Cat" is a word of its own.
TEST_F(MatchingSeatsTest, WrongWordsAreCountedAndListedWithTheirCounts)
{
    MatchingSeatsWindow *w = openGame();
    for (const char *word : {"cat", "dog", "cat", "Cat", "cat"})
        bg(w)->send("strListCuoCi", word);
    // The counts are strings at matching indexes, so NListCuoCi[i] counts SListCuoCi[i]. Here cat
    // is "3".
    EXPECT_EQ(p.t.state.WrongWords.SListCuoCi, QStringList({"cat", "dog", "Cat"}));
    EXPECT_EQ(p.t.state.WrongWords.NListCuoCi, QStringList({"3", "1", "1"}));

    bg(w)->send("btncuoci");
    ASSERT_TRUE(statistics()->isVisible());
    EXPECT_EQ(statistics()->windowTitle(), "错词情况统计");
    // The statistics window stays on top of the game.
    EXPECT_TRUE(statistics()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(rows(), QStringList({"1 cat 3", "2 dog 1", "3 Cat 1"}));
    EXPECT_FALSE(statistics()->lblEmpty->isVisible());
    const QTreeWidgetItem *header = statistics()->lvList->headerItem();
    EXPECT_EQ(header->text(1) + header->text(2) + header->text(3) + header->text(4), "序号单词做错次数发音");
    EXPECT_FALSE(statistics()->lvList->topLevelItem(0)->icon(4).isNull());

    heard();
    // A click on row 2 plays the word sound for dog.
    statistics()->lvListClick(statistics()->lvList->topLevelItem(1));
    EXPECT_EQ(heard(), QStringList({"Data/Sound/word/dog.mp3"}));

    // Asked again while it is open, it shows the record as it is now.
    bg(w)->send("strListCuoCi", "dog");
    bg(w)->send("btncuoci");
    EXPECT_EQ(rows(), QStringList({"1 cat 3", "2 dog 2", "3 Cat 1"}));

    // After ZeroListCuoCi, a new btncuoci shows no rows and the empty label instead.
    bg(w)->send("ZeroListCuoCi");
    bg(w)->send("btncuoci");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(statistics()->lblEmpty->isVisible());
}

TEST_F(MatchingSeatsTest, EveryGameStartsWithAnEmptyRecordAndTakesItsStatisticsAlong)
{
    MatchingSeatsWindow *w = openGame();
    bg(w)->send("strListCuoCi", "apple");
    bg(w)->send("btncuoci");
    // Exiting the game also hides its statistics window.
    bg(w)->send("btnExit");
    EXPECT_FALSE(statistics()->isVisible());
    ProgramFixture::deleteClosedWindows();
    w = openGame();
    // The new game's record holds no words.
    EXPECT_EQ(p.t.state.WrongWords.size(), 0);
    bg(w)->send("btncuoci");
    EXPECT_TRUE(rows().isEmpty());
}
