/*
 * Checks the section menus against the table of activities. Each test builds the program's windows
 * on test services with a virtual clock and opens a menu from the main window. It then drives the
 * menu by sending commands through the menu's fake movie. Finally it reads the foreground window,
 * each window's visibility and position, and the hand-over fields of the shared app state.
 * stubModule replaces the makers of the modules a menu opens, so a test sees only which class was
 * asked for. The clock is advanced after opening and after commands so that timed switches take
 * effect before the checks.
 */
#include "Activity.h"
#include "menus/SectionMenu.h"
#include "shell/Startup.h"
#include "windows/AppState.h"
#include "windows/ModuleWindow.h"
#include "WindowMakers.h"
#include "windows/Windows.h"

#include "TestServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// The program's windows, with every module a section menu opens replaced by
// a plain window, so that what the menu hands over can be read off it.
struct Sections {
    // Every window maker is registered first, so the main window and any menu can be made by class
    // name; stubModule later overrides single makers.
    Sections()
    {
        addWindowMakers(t.windows);
        // The main window is long-lived and shown so that openMenu can move it aside and the exit
        // tests can see it come back to (0, 0).
        main = t.windows.createLongLived("TfrmMain");
        main->showWindow();
    }

    void stubModule(const QString &className)
    {
        // Replaces the maker for className with one that builds a bare AppWindow carrying that
        // class name. Opening the module then needs none of its content, and the test reads the
        // class off the foreground window. The lambda captures className by value, so it outlives
        // the caller's string.
        t.windows.addMaker(className, [className](Services &s) { return new AppWindow(s, className); });
    }

    static FakeMovie *movieOf(AppWindow *window)
    {
        // Requires the window to be a ModuleWindow whose Flashbg is a FakeMovie. The casts are
        // unchecked, so any other window gives undefined behaviour. Tests call send on the result
        // in place of a click in the movie.
        return static_cast<FakeMovie *>(static_cast<ModuleWindow *>(window)->Flashbg);
    }

    // Opens the menu from the main menu, as the child does.
    AppWindow *openMenu(const QString &className)
    {
        // Tfrmkxxzm is made new and every other menu long-lived; the letters test relies on this
        // when it expects that window to be deleted after its exit.
        AppWindow *menu = className == u"Tfrmkxxzm" ? t.windows.createNew(className) : t.windows.createLongLived(className);
        menu->showWindow();
        // The main window is moved aside as the child's click would, and 20 ms on the virtual
        // clock lets timers started by the switch run.
        main->hideOpener();
        t.clock.advance(20);
        return menu;
    }

    TestServices t;
    AppWindow *main = nullptr;
};

bool isSectionMenu(const QString &className)
{
    // A class counts as a section menu when some row opens it as interfaceName from a file under
    // "menus/". The callers then test row.from or class names against it.
    return std::any_of(Activities().begin(), Activities().end(), [&](const Activity &row) {
        return row.interfaceName == className && row.file.startsWith(u"menus/");
    });
}

bool isMadeAtStartup(const QString &className)
{
    // Windows made at startup exist before any menu opens, so the tile test creates them
    // long-lived and accepts that instance as the foreground window.
    return std::any_of(startupSteps().begin(), startupSteps().end(),
                       [&](const StartupStep &step) { return step.className == className; });
}

// The catalogue of the pack that a name handed over stands for.
bool packHasCatalogue(const QString &name)
{
    // Looks for "<name>.xml" under the build's XML data directory; the caller skips empty names,
    // so an empty hand-over never reaches this.
    return QFileInfo::exists(QStringLiteral(LUMIKID_BUILD_DATA_DIR "/XML/%1.xml").arg(name));
}

} // namespace

// Every tile of a section menu that the table of activities lists opens the
// window it names, and the menu steps aside; no tile leaves a second copy of
// a window behind (it is the long-lived one, or it goes when closed); what
// the menu hands over names a catalogue of the pack.
TEST(SectionMenuTest, EveryTileOpensTheWindowTheTableNames)
{
    // Each table row whose menu is a section menu is checked on a fresh Sections, so one row's
    // windows and state never leak into the next.
    int tiles = 0;
    for (const Activity &row : Activities()) {
        if (!isSectionMenu(row.from))
            continue;
        ++tiles;
        const std::string what = (row.from + u' ' + row.command).toStdString();
        Sections s;
        s.stubModule(row.interfaceName);
        // Null unless the target is made at startup; compared below with the foreground window.
        AppWindow *longLived = isMadeAtStartup(row.interfaceName) ? s.t.windows.createLongLived(row.interfaceName) : nullptr;
        AppWindow *menu = s.openMenu(row.from);
        // Cleared after the menu opened, so any non-empty value afterwards was set by this
        // command.
        s.t.state.LessonCategory.clear();
        s.t.state.PictureCategory.clear();
        s.t.state.SongListName.clear();

        Sections::movieOf(menu)->send(row.command);
        s.t.clock.advance(20);

        AppWindow *window = s.t.windows.foreground();
        ASSERT_NE(window, nullptr) << what;
        EXPECT_EQ(window->className(), row.interfaceName) << what;
        // Either the one startup instance or a window that frees itself on close, so repeated taps
        // cannot pile up copies.
        EXPECT_TRUE(window == longLived || window->freesOnClose()) << what;
        // Stepping aside may mean hidden or moved off screen; either passes.
        EXPECT_TRUE(!menu->isVisible() || menu->isOffScreen()) << what;
        for (const QString &handedOver : {s.t.state.LessonCategory, s.t.state.PictureCategory, s.t.state.SongListName})
            EXPECT_TRUE(handedOver.isEmpty() || packHasCatalogue(handedOver)) << what << ": " << handedOver.toStdString();
    }
    // Fails if a change to isSectionMenu or the table leaves almost no rows to test.
    EXPECT_GT(tiles, 50);
}

// The table lists every way a section menu opens a window.
TEST(SectionMenuTest, TheTableListsEveryRowOfEveryMenu)
{
    Sections s;
    for (const QString &className : s.t.windows.classNames()) {
        if (!isSectionMenu(className))
            continue;
        // Each menu is created new and cast to SectionMenu; a class listed as a menu that is not a
        // SectionMenu fails here.
        auto *menu = qobject_cast<SectionMenu *>(s.t.windows.createNew(className));
        ASSERT_TRUE(menu) << className.toStdString();
        for (const ModuleOpening &opening : menu->openings()) {
            const bool listed = std::any_of(Activities().begin(), Activities().end(), [&](const Activity &row) {
                // A declared opening is listed only if menu class, command and opened class all
                // match one row.
                return row.from == className && row.command == opening.command && row.interfaceName == opening.className;
            });
            EXPECT_TRUE(listed) << className.toStdString() << " " << opening.command.toStdString();
        }
        // Deferred deletion; the windows of the Sections live until the event loop runs.
        menu->deleteLater();
    }
}

TEST(SectionMenuTest, ExitCommandsBringTheMainWindowBack)
{
    const std::pair<const char *, const char *> exits[] = {
        {"TfrmKtrw", "btnExit"}, {"Tfrmywtd", "btnExit"},  {"Tfrmyygj", "btnExit"},
        {"Tfrmsxly", "btnexit"}, {"Tfrmyzxly", "btnexit"}, {"Tfrmwsqqs", "btnexit"},
    };
    for (const auto &[menuClass, exit] : exits) {
        Sections s;
        AppWindow *menu = s.openMenu(menuClass);
        ASSERT_TRUE(s.main->isOffScreen());
        // The same exit in the other capitalisation must do nothing, so menus compare commands
        // case-sensitively.
        const QString wrongCase = QString::fromLatin1(exit) == u"btnExit" ? "btnexit" : "btnExit";
        Sections::movieOf(menu)->send(wrongCase);
        EXPECT_TRUE(menu->isVisible()) << menuClass << " ignores " << wrongCase.toStdString();
        Sections::movieOf(menu)->send(exit);
        EXPECT_FALSE(menu->isVisible()) << menuClass;
        EXPECT_EQ(s.main->pos(), QPoint(0, 0)) << menuClass;
    }
}

TEST(SectionMenuTest, AModuleNotBuiltYetLeavesTheMenuOnScreenWithItsParametersSet)
{
    Sections s;
    AppWindow *menu = s.openMenu("Tfrmywtd");
    // The command's category is stored in LessonCategory even though no window opens, and the menu
    // stays where it is.
    Sections::movieOf(menu)->send("btnthgs");  // no category lesson window yet
    s.t.clock.advance(100);
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(s.t.state.LessonCategory, "童话故事");
    // An unknown command is ignored without moving the menu.
    Sections::movieOf(menu)->send("btnUnknown");
    EXPECT_FALSE(menu->isOffScreen());
}

TEST(SectionMenuTest, LettersMenuReturnsToTheEnglishMenuAndFreesItself)
{
    Sections s;
    AppWindow *english = s.openMenu("Tfrmyygj");
    Sections::movieOf(english)->send("btnkxxzm");
    s.t.clock.advance(20);
    ASSERT_TRUE(english->isOffScreen());
    QPointer<AppWindow> letters = s.t.windows.findShown("Tfrmkxxzm");
    ASSERT_TRUE(letters);
    // calls[0] is skipped; the two calls after it must reset the letters movie to frame 0 and stop
    // it.
    EXPECT_EQ(Sections::movieOf(letters)->calls.mid(1, 2), QStringList({"GotoFrame 0", "Stop"}));
    Sections::movieOf(letters)->send("btnexit");
    // Runs the pending deleteLater, so the QPointer becomes null if the window freed itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(english->isOffScreen());
    EXPECT_TRUE(letters.isNull());
}

TEST(SectionMenuTest, LettersExerciseMovesTheMenuMovieToFrame30)
{
    Sections s;
    s.stubModule("TfrmABCChoise");
    AppWindow *letters = s.openMenu("Tfrmkxxzm");
    // Cleared so that only what the exercise command causes is compared.
    Sections::movieOf(letters)->calls.clear();
    Sections::movieOf(letters)->send("btnexcise");
    EXPECT_EQ(Sections::movieOf(letters)->calls, QStringList({"GotoFrame 30"}));
}

TEST(SectionMenuTest, PictureLearningOpenedFromTheChineseMenuReturnsToIt)
{
    Sections s;
    s.stubModule("Tfrmktrwall");
    AppWindow *pictureMenu = s.t.windows.createLongLived("TfrmKtrw");
    AppWindow *chinese = s.openMenu("Tfrmywtd");
    Sections::movieOf(chinese)->send("btnddn");
    AppWindow *learning = s.t.windows.findShown("Tfrmktrwall");
    ASSERT_FALSE(chinese->isVisible());
    // Asked to return to TfrmKtrw, the learning window goes back to the Chinese menu that opened
    // it: that menu shows again on screen, the picture menu stays hidden and the main window stays
    // aside.
    learning->returnToOpener("TfrmKtrw");
    EXPECT_TRUE(chinese->isVisible());
    EXPECT_FALSE(chinese->isOffScreen());
    EXPECT_FALSE(pictureMenu->isVisible());
    EXPECT_TRUE(s.main->isOffScreen());
}
