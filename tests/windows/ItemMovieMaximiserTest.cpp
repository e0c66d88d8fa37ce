/*
 * Checks that ItemMovieMaximiser scales a movie from its design rectangle into the window, makes
 * it fill the window on a double-click, and shows a restore button at the window's right edge. It
 * saves the unmaximised bounds in the app state. A later movie arrives already maximised, and
 * clicking the button puts it back in its saved bounds.
 */
#include "windows/AppState.h"
#include "windows/ItemMovieMaximiser.h"
#include "windows/ScreenModes.h"

#include "TestServices.h"

#include <QPushButton>
#include <gtest/gtest.h>

TEST(ItemMovieMaximiserTest, DoubleClickMaximisesAndTheButtonRestores)
{
    TestServices t;
    t.state.ScreenMode = WindowedMode;
    t.state.ScaleHeight = 600;
    QWidget window;
    window.resize(1067, 600);
    window.show();
    ItemMovieMaximiser maximiser(window, t.services);
    auto *movie = static_cast<FakeMovie *>(t.movies.create(&window));
    maximiser.place(*movie, {33, 78, 520, 390});
    // These are the same bounds that designFrameBounds gives in windowed mode with ScaleHeight
    // 600.
    EXPECT_EQ(movie->geometry(), QRect(41, 97, 650, 487));
    EXPECT_TRUE(maximiser.btnnotfull->isHidden());

    movie->doubleClick();
    EXPECT_EQ(movie->geometry(), QRect(0, 0, 1067, 600));
    EXPECT_FALSE(maximiser.btnnotfull->isHidden());
    // The restore button sits 5 pixels in from the window's right edge.
    EXPECT_EQ(maximiser.btnnotfull->x(), 1067 - maximiser.btnnotfull->width() - 5);
    EXPECT_EQ(t.state.SavedItemLeft, 41);
    EXPECT_EQ(t.state.SavedItemHeight, 487);

    movie->doubleClick();  // already maximised: the saved bounds stay
    EXPECT_EQ(t.state.SavedItemLeft, 41);

    // The next lesson's movie arrives maximised.
    auto *next = static_cast<FakeMovie *>(t.movies.create(&window));
    // The design rectangle is ignored while the maximised state holds.
    maximiser.place(*next, {33, 78, 520, 390});
    EXPECT_EQ(next->geometry(), QRect(0, 0, 1067, 600));

    maximiser.btnnotfull->click();
    EXPECT_TRUE(maximiser.btnnotfull->isHidden());
    EXPECT_EQ(next->geometry(), QRect(41, 97, 650, 487));
}
