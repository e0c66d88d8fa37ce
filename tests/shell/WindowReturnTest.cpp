#include "windows/AppWindow.h"
#include "windows/ModuleWindow.h"
#include "windows/Windows.h"

#include "ProgramFixture.h"

#include <gtest/gtest.h>

// A child opened and closed within the opener's 20 ms slide, and opened
// again: the main window must end exactly where each step leaves it.
TEST(WindowReturnTest, QuickOpenCloseOpenNeverLosesTheMainWindow)
{
    ProgramFixture p;
    AppWindow *main = p.main;
    const QPoint home = main->pos();
    auto openSection = [&] { ProgramFixture::background(main)->send("btnYWTD"); };
    auto leaveSection = [&] { ProgramFixture::background(p.t.windows.find("Tfrmywtd"))->send("btnExit"); };

    openSection();
    leaveSection();  // before the slide
    p.t.clock.advance(20);
    EXPECT_EQ(main->pos(), home) << "the pending slide was called off";

    openSection();
    p.t.clock.advance(10);
    leaveSection();
    openSection();
    p.t.clock.advance(20);
    EXPECT_TRUE(main->isOffScreen());
    leaveSection();
    EXPECT_EQ(main->pos(), home);
    leaveSection();  // a second return changes nothing
    EXPECT_EQ(main->pos(), home);
}

TEST(WindowReturnTest, RestoringOneMinimisedWindowRestoresTheOthers)
{
    ProgramFixture p;
    AppWindow *menu = p.openFrom("TfrmMain", "btnYWTD");
    ASSERT_EQ(menu->className(), "Tfrmywtd");
    menu->setWindowState(menu->windowState() | Qt::WindowMinimized);
    EXPECT_TRUE(p.main->isMinimized());
    p.main->setWindowState(p.main->windowState() & ~Qt::WindowMinimized);
    EXPECT_FALSE(menu->isMinimized());
    EXPECT_FALSE(p.main->isMinimized());
}
