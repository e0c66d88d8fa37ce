/*
 * Checks three games whose movie plays everything. Each opens from its menu with its caption and
 * movie file, puts the menu off screen, and frees itself on exit. Further tests check the clips
 * the memory game plays and the catalogue folder given to the matching pairs game.
 */
#include "english/MatchingPairsWindow.h"
#include "brain/MemoryWindow.h"
#include "brain/TangramWindow.h"

#include "GamesFixture.h"

#include <gtest/gtest.h>

namespace {

struct MovieGamesTest : ::testing::Test, GamesFixture {};

} // namespace

// The games whose movie plays everything: each opens from its menu with its
// movie and caption and brings the menu back when it closes.
TEST_F(MovieGamesTest, EachOpensFromItsMenuAndReturnsToIt)
{
    const struct {
        const char *menu;
        const char *command;
        const char *caption;
        const char *movie;
    } games[] = {
        {"Tfrmyzxly", "btnjyl", "记忆力", "/Data/DLL/jyl.dll"},
        {"Tfrmyzxly", "btnqqb", "七巧板", "/Data/systxt/QQB.dat"},
        {"Tfrmyygj", "btnddp", "对对碰", "/Data/systxt/DDP.txt"},
    };
    for (const auto &game : games) {
        SCOPED_TRACE(game.command);
        AppWindow *w = open<AppWindow>(game.menu, game.command);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(game.caption));
        EXPECT_EQ(bg(w)->path(), p.t.programDir() + game.movie);
        EXPECT_TRUE(p.t.windows.find(game.menu)->isOffScreen());
        QPointer<AppWindow> closed = w;
        bg(w)->send("btnexit");
        // Closed windows are freed by this fixture call; only then does the guarded pointer read
        // null.
        ProgramFixture::deleteClosedWindows();
        EXPECT_TRUE(closed.isNull());
        EXPECT_FALSE(p.t.windows.find(game.menu)->isOffScreen());
    }
}

TEST_F(MovieGamesTest, MemorySpeaksItsInstructionsCheersAndStopsItsVoice)
{
    MemoryWindow *w = open<MemoryWindow>("Tfrmyzxly", "btnjyl");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/biaoti/jylcgsm.mp3"}));
    bg(w)->send("btnbegin");
    bg(w)->send("btnshuming");
    // The scripted 6 is drawn from draw(7), the last call checked below, and selects think6.
    p.t.random.script({6});
    bg(w)->send("btnwrong");
    bg(w)->send("btn_success");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/biaoti/jylcgsm.mp3", "Data/Sound/bguse/think6.mp3",
                                    "Data/Sound/bguse/guoguan.mp3"}));
    // The range of the draw that chose the clip is checked, not only the value scripted.
    EXPECT_EQ(p.t.random.calls.filter("draw").last(), "draw(7)");
}

TEST_F(MovieGamesTest, MatchingPairsIsToldWhereItsCataloguesAre)
{
    MatchingPairsWindow *w = open<MatchingPairsWindow>("Tfrmyygj", "btnddp");
    // The folder is passed as a file URL with the drive written as C|, and the movie starts at
    // frame 0 once.
    EXPECT_EQ(bg(w)->vars().value("strxml"), "file:///C|/Lumikid/Data/XML/");
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 0"}));
}
