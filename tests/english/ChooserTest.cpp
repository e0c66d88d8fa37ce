/*
 * Checks the letters practice chooser that LettersFixture opens in the constructor: its layout on
 * the 1280 x 800 screen, the status line that follows the mouse over its buttons, the opening of
 * each practice, and the back button. Each test starts with w set to whatever openChooser
 * returned. The virtual clock is moved only where a test checks the 20 ms slide.
 */
#include "windows/AppState.h"
#include "media/SoundEngine.h"
#include "english/LettersPracticeChooser.h"

#include "english/PracticeBar.h"

#include "LettersFixture.h"
#include "SoundFixtures.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct ChooserTest : ::testing::Test {
    LettersFixture p;
    LettersPracticeChooser *w = nullptr;

    ChooserTest() { w = p.openChooser(); }

    // Sends one enter or leave event straight to the widget through QApplication::sendEvent, so
    // the chooser's hover handling runs at once without a real cursor. Any type other than Enter
    // is sent as a plain Leave event.
    void hover(QWidget *widget, QEvent::Type type)
    {
        if (type == QEvent::Enter) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(widget, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(widget, &leave);
        }
    }
};

} // namespace

TEST_F(ChooserTest, ThreeButtonsOneAboveTheOtherInTheMiddleOfTheMenu)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "开心学字母——练习类型");
    AppWindow *menu = p.lettersMenu();
    ASSERT_TRUE(menu->isOffScreen());
    EXPECT_EQ(w->geometry(), QRect(QPoint(0, 0), menu->size())) << "the screen mode, as the menu";
    const QRect listen = w->btn_listen->geometry();
    // Centred across the 1280-pixel width. For example, a button 200 wide starts at 640 - 100 =
    // 540.
    EXPECT_EQ(listen.x(), 1280 / 2 - listen.width() / 2);
    // Centred in the height left above the bar, not in the full 800 pixels, so the buttons sit
    // above the screen's middle.
    EXPECT_EQ(listen.y(), (800 - LettersPracticeChooser::BarHeight) / 2 - listen.height() / 2);
    EXPECT_GE(listen.height(), 49);
    // The step from listen down to close must equal the step from keyboard down to listen. That
    // puts keyboard on top, listen in the middle and close at the bottom.
    const int spacing = w->btn_close->y() - listen.y();
    EXPECT_EQ(listen.y() - w->btn_keyboard->y(), spacing);
    EXPECT_GT(spacing, listen.height()) << "apart, not touching";
    EXPECT_EQ(w->btn_keyboard->x(), listen.x());
    EXPECT_EQ(w->btn_close->x(), listen.x());
    // The bar is 57 pixels high and runs along the bottom edge of the window.
    EXPECT_EQ(w->pnlbottom->geometry(), QRect(0, 800 - 57, 1280, 57));
    EXPECT_EQ(w->lblstate->text(), "享受快乐的练习，简单而实用！");
}

TEST_F(ChooserTest, TheStatusLineTellsWhatEachPracticeIs)
{
    hover(w->btn_keyboard, QEvent::Enter);
    EXPECT_EQ(w->lblstate->text(), "小朋友，在本练习中，直接按键盘上对应的字母就可以进行练习了！");
    hover(w->btn_keyboard, QEvent::Leave);
    EXPECT_EQ(w->lblstate->text(), "享受快乐的练习，简单而实用！");
    hover(w->btn_listen, QEvent::Enter);
    EXPECT_EQ(w->lblstate->text(), "小朋友，在本练习中，根据对应的发音，用鼠标选择相应的字母！");
    // Entering close and then leaving listen still ends on the default text, because a leave
    // resets the line whichever button was entered last.
    hover(w->btn_close, QEvent::Enter);
    hover(w->btn_listen, QEvent::Leave);
    EXPECT_EQ(w->lblstate->text(), "享受快乐的练习，简单而实用！");
}

TEST_F(ChooserTest, EachPracticeIsMadeAnewAndTheChooserSlidesAway)
{
    // Each member pointer picks one chooser button and pairs it with the class name its practice
    // window must report.
    const std::pair<QPushButton *LettersPracticeChooser::*, const char *> buttons[] = {
        {&LettersPracticeChooser::btn_keyboard, "TfrmABCKeyboard"},
        {&LettersPracticeChooser::btn_listen, "Tfrmabcgame"},
    };
    for (const auto &[button, className] : buttons) {
        // The first round uses the fixture's chooser. Because w is cleared at the end of every
        // round, each later round opens a new chooser from the letters menu.
        LettersPracticeChooser *chooser = w ? w : p.openChooser();
        ASSERT_NE(chooser, nullptr);
        (chooser->*button)->click();
        AppWindow *exercise = p.t.windows.foreground();
        ASSERT_NE(exercise, nullptr);
        EXPECT_EQ(exercise->className(), className);
        EXPECT_TRUE(exercise->freesOnClose());
        // The chooser stays on screen until 20 ms pass on the virtual clock, even though the
        // practice is already in front.
        EXPECT_FALSE(chooser->isOffScreen()) << className << ": not before 20 ms";
        p.t.clock.advance(20);
        EXPECT_TRUE(chooser->isOffScreen()) << className;
        exercise->closeWindow();
        // The closed practice has to be deleted before the letters menu is back in front for the
        // next round.
        ProgramFixture::deleteClosedWindows();
        EXPECT_EQ(p.t.windows.foreground(), p.lettersMenu()) << className;
        w = nullptr;
    }
}

TEST_F(ChooserTest, BackReturnsToTheLettersMenuWithTheMusicOff)
{
    p.t.state.MusicOn = 1;
    p.t.state.MusicChannel = p.t.sound.createStream(writeTone(p.t.programDir() + "/bg.wav", Tone{}));
    p.t.sound.play(p.t.state.MusicChannel);  // as if the child turned it on again meanwhile
    QPointer<LettersPracticeChooser> chooser = w;
    AppWindow *menu = p.lettersMenu();
    // Clearing the recorded calls first leaves only the calls that the back button itself causes.
    ProgramFixture::background(menu)->calls.clear();
    w->btn_close->click();
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(chooser.isNull());
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(ProgramFixture::background(menu)->calls, QStringList({"GotoFrame 0", "Stop"}));
    // Going back leaves the music stopped even though it was playing just before.
    EXPECT_FALSE(p.t.sound.isPlaying(p.t.state.MusicChannel));
}
