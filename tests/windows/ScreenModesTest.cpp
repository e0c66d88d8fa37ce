/*
 * Tests the screen-mode helpers. designFrameBounds maps a design rectangle onto the screen or the
 * scaled window. windowedClientSize and windowedFramePosition size and place a windowed frame.
 * ApplyScreenMode gives a window the geometry and frame flags of the mode in the app state.
 * flipOffScreen moves a window off the screen and back. The TestServices screen is 1280x800.
 */
#include "windows/AppState.h"
#include "windows/AppWindow.h"
#include "windows/ScreenModes.h"

#include "TestServices.h"

#include <gtest/gtest.h>

TEST(ScreenModesTest, DesignFrameBoundsFollowTheWorkedExamples)
{
    // One worked example: a label for the failure message, a mode, a screen size, a ScaleHeight,
    // and the bounds expected for the shared design rectangle.
    struct Case {
        const char *what;
        QString mode;
        QSize screen;
        int scaleHeight;
        QRect expected;
    };
    const QRect design(33, 78, 520, 390);
    const Case cases[] = {
        {"1920x1080 full screen", FullScreenMode, {1920, 1080}, 0, {74, 175, 1170, 877}},
        {"1024x768, narrower than 16:10", FullScreenMode, {1024, 768}, 0, {39, 189, 623, 467}},
        {"1280x800, exactly 16:10: negative offset", FullScreenMode, {1280, 800}, 0, {-71 + 55, 130, 866, 650}},
        {"windowed, ScaleHeight 600", WindowedMode, {1920, 1080}, 600, {41, 97, 650, 487}},
        {"no mode yet: the full-screen rule", QString(), {1920, 1080}, 600, {74, 175, 1170, 877}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(designFrameBounds(design, c.mode, c.screen, c.scaleHeight), c.expected) << c.what;
}

TEST(ScreenModesTest, WindowedSizesKeepTheirAspect)
{
    EXPECT_EQ(windowedClientSize(800, 0, 768), QSize(1024, 640));
    EXPECT_EQ(windowedClientSize(800, 0, 854), QSize(1138, 640));
    EXPECT_EQ(windowedClientSize(1080, 30, 854), QSize(1483, 834));
    EXPECT_EQ(windowedFramePosition({1280, 800}, {1024, 640}), QPoint(128, 72));
}

TEST(ScreenModesTest, ApplyScreenModeGivesTheModesGeometry)
{
    TestServices t;
    QWidget window;
    window.resize(300, 200);
    window.show();
    t.state.SavedClientWidth = 1024;
    t.state.SavedClientHeight = 640;

    t.state.ScreenMode = WindowedMode;
    // Windowed mode uses the saved client size and keeps the window frame.
    ApplyScreenMode(window, t.state, t.screen);
    EXPECT_EQ(window.geometry(), QRect(128, 72, 1024, 640));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));

    t.state.ScreenMode = FullScreenMode;
    ApplyScreenMode(window, t.state, t.screen);
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1280, 800));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.isVisible());

    // With no mode set, the full-screen geometry is used and the cursor is reset to an arrow.
    t.state.ScreenMode.clear();
    window.setCursor(Qt::WaitCursor);
    ApplyScreenMode(window, t.state, t.screen);
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1280, 800));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(ScreenModesTest, FlippingTwiceReturnsAWindowToItsPlace)
{
    QWidget window;
    window.resize(900, 400);
    window.move(100, 50);
    window.show();
    const int frameWidth = window.frameGeometry().width();
    flipOffScreen(window);
    // The flip sends x to -(frame width) - x, so a second flip gives -(frame width) - (-(frame
    // width) - 100) = 100 again.
    EXPECT_EQ(window.pos(), QPoint(-frameWidth - 100, 50));
    flipOffScreen(window);
    EXPECT_EQ(window.pos(), QPoint(100, 50));
}
