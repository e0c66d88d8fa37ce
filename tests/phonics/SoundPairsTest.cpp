/*
 * Opens each sound pairs game from its lesson window. It checks the caption, the movie and the
 * pairs list the game loads, and that the lesson goes off screen while the game shows and comes
 * back when the game exits.
 */
#include "windows/Windows.h"
#include "phonics/SoundPairsWindow.h"

#include "WordBookFixture.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct SoundPairsTest : ::testing::Test, WordBookFixture {
    // The pairs game of a lesson window, opened from its lesson.
    SoundPairsWindow *openFrom(const char *menu, const char *command)
    {
        // Returns null if the lesson itself does not open. Otherwise it sends btnddp to the
        // lesson's movie and advances the clock by 20 ms before looking for the shown Tfrmpyddp
        // window.
        AppWindow *lesson = p.openFrom(QString::fromLatin1(menu), QString::fromLatin1(command));
        if (!lesson)
            return nullptr;
        bg(lesson)->send("btnddp");
        p.t.clock.advance(20);
        return qobject_cast<SoundPairsWindow *>(p.t.windows.findShown("Tfrmpyddp"));
    }
};

} // namespace

TEST_F(SoundPairsTest, EachVariantPlaysItsListAndReturnsToItsLesson)
{
    struct Case {
        const char *menu, *command, *lesson, *caption, *movie, *pairs;
    };
    for (const Case &c : {Case{"Tfrmywtd", "btnxpy", "Tfrmxpy", "拼音对对碰", "/Data/systxt/PYDP.txt", "ddpPinYin"},
                          Case{"Tfrmyygj", "btngwdyb", "Tfrmxyb", "音标对对碰", "/Data/systxt/YBDP.txt", "ddpYinBiao"}}) {
        SCOPED_TRACE(c.caption);
        SoundPairsWindow *w = openFrom(c.menu, c.command);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(bg(w)->path(), p.t.programDir() + c.movie);
        // The pairs list's URL is built from the case's name: ddpPinYin gives ddpPinYin.xml.
        EXPECT_EQ(var(w, "strxml"), QStringLiteral("file:///C|/Lumikid/Data/XML/%1.xml").arg(c.pairs));
        EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList("TCallFrame _root 0"));
        AppWindow *lesson = p.t.windows.findShown(c.lesson);
        ASSERT_NE(lesson, nullptr);
        EXPECT_TRUE(lesson->isOffScreen());

        QPointer<AppWindow> game = w;
        bg(w)->send("btnexit");
        ProgramFixture::deleteClosedWindows();
        EXPECT_TRUE(game.isNull());
        EXPECT_FALSE(lesson->isOffScreen());
        // Closes the lesson as well, so the next case opens its menu afresh.
        bg(lesson)->send("btnexit");
        ProgramFixture::deleteClosedWindows();
    }
    // A variant name that is not known gives the pinyin caption.
    EXPECT_EQ(SoundPairsWindow::variantOf("something else").caption, "拼音对对碰");
}
