/*
 * Tests the settings window through a fixture that can write Set.ini, registers the real
 * SettingsWindow and creates it long-lived for the test to show. Tests tick boxes with real mouse
 * clicks, press the save or exit buttons, and then read back both AppState and the raw Set.ini
 * bytes. Because whole file contents are compared, sections, key order and blank lines are checked
 * too. A missing file reads as "<missing>", so it never matches a written one.
 */
#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "shell/MainMenuWindow.h"
#include "shell/SettingsWindow.h"

#include "TestServices.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The long-lived settings window, shown from the main menu.
struct SettingsFixture {
    explicit SettingsFixture(const QByteArray &setIni = QByteArray())
    {
        if (!setIni.isNull())
            t.writeFile("Data/self/Set.ini", setIni);
        t.windows.addMaker("Tfrmset", [](Services &s) { return new SettingsWindow(s); });
        // Made long-lived, so closing or hiding the window keeps the same object that
        // find("Tfrmset") returns.
        window = static_cast<SettingsWindow *>(t.windows.createLongLived("Tfrmset"));
    }

    void show() { window->showWindow(); }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A click on the box itself, as a child would.
    void setTicked(QCheckBox *box, bool ticked)
    {
        // Clicks only when the state differs, 12 px in from the left at mid-height so the click
        // lands on the box rather than its text.
        if (box->isChecked() != ticked)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, box->height() / 2));
        // A failed ASSERT here ends only this helper, not the calling test.
        ASSERT_EQ(box->isChecked(), ticked);
    }
    QByteArray setIni() const
    {
        QFile file(t.settings.path());
        // The file is read fresh on each call, so the result shows the latest save.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    TestServices t;
    SettingsWindow *window = nullptr;
};

} // namespace

// The window stays over the main menu, centred on the screen, with nothing
// to minimise or maximise; every text shows whole (the tips wrap inside
// their labels); the flicker-free box, which changes nothing a child sees,
// is hidden.
TEST(SettingsWindowTest, ShowsEveryTextWholeOverTheMainMenu)
{
    SettingsFixture s;
    s.show();
    SettingsWindow &w = *s.window;
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QSize frame = w.frameGeometry().size();
    // The frame is centred on the 1280x800 test screen: a 400x300 frame, for example, would sit at
    // (440, 250).
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint((1280 - frame.width()) / 2, (800 - frame.height()) / 2));

    int texts = 0;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        // Widgets that would stay hidden when the window shows are skipped, so the hidden
        // CheckBox2 is not measured.
        if (!widget->isVisibleTo(&w))
            continue;
        const std::string name = widget->objectName().toStdString();
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            ++texts;
            const QRect room = label->contentsRect();
            // A wrapping label must fit its text's height at its own width; any other label or
            // button must be at least its size hint.
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(room.width()), room.height()) << name;
            } else {
                EXPECT_LE(label->sizeHint().width(), label->width()) << name;
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            ++texts;
            EXPECT_LE(button->sizeHint().width(), button->width()) << name;
            EXPECT_LE(button->sizeHint().height(), button->height()) << name;
        }
    }
    // At least eight texts must be measured, so a window with almost nothing visible cannot pass.
    EXPECT_GE(texts, 8);
    EXPECT_FALSE(w.CheckBox2->isVisibleTo(&w));
    EXPECT_TRUE(w.lblTip1->isVisible() && w.lblTip2->isVisible());
}

TEST(SettingsWindowTest, WithoutSetIniBothBoxesAreTickedAndSavingWritesNoPosition)
{
    SettingsFixture s;
    s.show();
    EXPECT_TRUE(s.window->CheckBox1->isChecked());
    EXPECT_TRUE(s.window->CheckBox3->isChecked());
    EXPECT_FALSE(s.window->CheckBox2->isChecked());
    s.click(s.window->btnSave);
    // bNormal comes from CheckBox2 and bFullScreen from CheckBox1; with no stored position, the
    // ticked CheckBox3 writes no XHZSet section.
    EXPECT_EQ(s.setIni(), "[UserSet]\nbNormal=0\nbFullScreen=1\n");
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_EQ(s.t.windows.find("Tfrmset"), s.window);  // hidden, not freed
}

TEST(SettingsWindowTest, ARememberedPositionSurvivesUntilTheBoxIsUnticked)
{
    SettingsFixture s("[XHZSet]\nRemChinese=57\n");
    const QByteArray userSet = "\n[UserSet]\nbNormal=0\nbFullScreen=1\n";
    s.show();
    s.click(s.window->btnSave);
    // With CheckBox3 ticked the stored RemChinese is kept; unticking writes -1, and ticking it
    // again writes 0 rather than the old 57.
    EXPECT_EQ(s.setIni(), "[XHZSet]\nRemChinese=57\n" + userSet);

    s.show();
    s.setTicked(s.window->CheckBox3, false);
    s.click(s.window->btnSave);
    EXPECT_EQ(s.setIni(), "[XHZSet]\nRemChinese=-1\n" + userSet);

    s.show();
    EXPECT_FALSE(s.window->CheckBox3->isChecked());
    s.setTicked(s.window->CheckBox3, true);
    s.click(s.window->btnSave);
    EXPECT_EQ(s.setIni(), "[XHZSet]\nRemChinese=0\n" + userSet);
}

TEST(SettingsWindowTest, TheFullScreenChoiceWaitsForTheNextStart)
{
    SettingsFixture s;
    s.t.state.ScreenMode = FullScreenMode;
    s.t.state.FullScreenOn = 1;
    s.show();
    s.setTicked(s.window->CheckBox1, false);
    s.click(s.window->btnSave);
    // Saving changes only the file: AppState keeps full screen until a new main window is created
    // and reads Set.ini.
    EXPECT_EQ(s.t.state.ScreenMode, FullScreenMode);
    EXPECT_EQ(s.t.state.FullScreenOn, 1);
    EXPECT_EQ(s.setIni(), "[UserSet]\nbNormal=0\nbFullScreen=0\n");

    MainMenuWindow nextStart(s.t.services);
    nextStart.create();
    EXPECT_EQ(s.t.state.ScreenMode, WindowedMode);
}

TEST(SettingsWindowTest, LeavingWithoutSavingWritesNothing)
{
    const QByteArray stored = "[UserSet]\nbFullScreen=1\n[XHZSet]\nRemChinese=57\n";
    enum Leave { ExitButton, EnterKey, CloseButton };
    // Both starting files, no file and a stored one, are tried with each of three ways to leave,
    // each with a fresh fixture.
    for (const QByteArray &before : {QByteArray(), stored}) {
        for (Leave leave : {ExitButton, EnterKey, CloseButton}) {
            SettingsFixture s(before);
            const QByteArray file = s.setIni();
            s.show();
            s.setTicked(s.window->CheckBox1, false);
            s.setTicked(s.window->CheckBox3, false);
            if (leave == ExitButton)
                s.click(s.window->btnExit);
            else if (leave == EnterKey)
                QTest::keyClick(s.window->CheckBox3, Qt::Key_Return);
            else
                s.window->closeWindow();
            EXPECT_FALSE(s.window->isVisible()) << leave;
            // The bytes after leaving must equal those read before showing, "<missing>" included,
            // despite both boxes having been unticked.
            EXPECT_EQ(s.setIni(), file) << leave;
        }
    }
}

TEST(SettingsWindowTest, FlickerFreeFollowsTheHiddenBox)
{
    // A nonzero bNormal ticks the hidden box and sets FlickerFree when the window shows.
    SettingsFixture s("[UserSet]\nbNormal=5\n");
    s.show();
    EXPECT_TRUE(s.window->CheckBox2->isChecked());
    EXPECT_EQ(s.t.state.FlickerFree, 1);
    // setChecked rather than a click, since the box is hidden.
    s.window->CheckBox2->setChecked(false);
    s.click(s.window->btnSave);
    EXPECT_EQ(s.t.state.FlickerFree, 0);
    EXPECT_EQ(s.setIni(), "[UserSet]\nbNormal=0\nbFullScreen=1\n");
}

TEST(SettingsWindowTest, FailedWritesAreSkippedSilently)
{
    SettingsFixture s;
    // A plain file where the Data/self folder should be makes the Set.ini write fail.
    s.t.writeFile("Data/self", "a file where the folder should be");
    s.show();
    s.window->CheckBox2->setChecked(true);
    s.setTicked(s.window->CheckBox3, false);
    s.click(s.window->btnSave);
    EXPECT_FALSE(s.window->isVisible());
    // FlickerFree still takes the new value even though the file could not be written.
    EXPECT_EQ(s.t.state.FlickerFree, 1);
    EXPECT_TRUE(s.t.dialogs.shown().isEmpty());
}
