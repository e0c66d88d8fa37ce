/*
 * Checks the spot-the-difference game. On opening it shuffles the five scenes 1, 3, 5, 7 and 9 by
 * draws from the scenes left, lists the order in a hidden list, and shows the first scene. Each
 * btngood moves to the next scene and wraps round after the last. btnwrong plays a think clip
 * chosen by a draw. Many unscripted openings must each give an order that holds every scene once.
 */
#include "brain/SpotTheDifferenceWindow.h"

#include "GamesFixture.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct SpotTheDifferenceTest : ::testing::Test, GamesFixture {
    SpotTheDifferenceWindow *openGame() { return open<SpotTheDifferenceWindow>("Tfrmyzxly", "btnzbt"); }

    // Reads the drawn order back from the hidden list as scene numbers.
    static QStringList order(SpotTheDifferenceWindow *w)
    {
        QStringList frames;
        for (int i = 0; i < w->lblistnew->count(); ++i)
            frames << w->lblistnew->item(i)->text();
        return frames;
    }
};

} // namespace

// The draws pick from the frames left: 3 of 1 3 5 7 9 is 7, then 0 of
// 1 3 5 9 is 1, and so on.
TEST_F(SpotTheDifferenceTest, FiveScenesComeInTheDrawnOrderAndGoRoundAgain)
{
    // Continuing the order: 2 of 3 5 9 is 9, 0 of 3 5 is 3, and 5 is left.
    p.t.random.script({3, 0, 2, 0, 0});
    SpotTheDifferenceWindow *w = openGame();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/BAS3.dll");
    EXPECT_EQ(p.t.random.calls, QStringList({"draw(5)", "draw(4)", "draw(3)", "draw(2)", "draw(1)"}));
    EXPECT_EQ(order(w), QStringList({"7", "1", "9", "3", "5"}));
    EXPECT_EQ(w->lblistyuan->count(), 0);
    EXPECT_FALSE(w->lblistnew->isVisible());
    // The first scene, 7, is both jumped to and called on opening.
    EXPECT_EQ(bg(w)->calls.filter(QRegularExpression("^(GotoFrame|TCallFrame)")),
              QStringList({"GotoFrame 7", "TCallFrame _root 7"}));
    EXPECT_TRUE(heard().contains("Data/Sound/biaoti/zbt.mp3"));

    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        bg(w)->calls.clear();
        bg(w)->send("btngood");
        shown << bg(w)->calls.filter("TCallFrame").join(u' ');
    }
    // After the fifth scene, 5, the list wraps round to 7 and then 1.
    EXPECT_EQ(shown, QStringList({"TCallFrame _root 1", "TCallFrame _root 9", "TCallFrame _root 3",
                                  "TCallFrame _root 5", "TCallFrame _root 7", "TCallFrame _root 1"}));
    p.t.random.script({4});
    bg(w)->send("btnwrong");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/bguse/think4.mp3"}));
    bg(w)->send("btnexit");
    EXPECT_FALSE(p.t.windows.find("Tfrmyzxly")->isOffScreen());
}

// Over many openings every scene comes first now and then, and each order
// holds every scene once.
TEST_F(SpotTheDifferenceTest, EveryOrderIsAPermutationOfTheFiveScenes)
{
    QSet<QString> firsts;
    // Each opening draws a fresh order; the window is closed and freed before the next.
    for (int run = 0; run < 40; ++run) {
        SpotTheDifferenceWindow *w = openGame();
        QStringList frames = order(w);
        firsts << frames.first();
        frames.sort();
        EXPECT_EQ(frames, QStringList({"1", "3", "5", "7", "9"}));
        w->closeWindow();
        ProgramFixture::deleteClosedWindows();
    }
    // Each of the five scenes came first at least once.
    EXPECT_EQ(firsts.size(), 5);
}
