/*
 * Tests the main menu window and the startup sequence through the TestServices fakes. The MainMenu
 * fixture can write Set.ini and run a preparation hook before any window exists. It then registers
 * the real MainMenuWindow and StubWindows for four child classes, creates the main window and two
 * children long-lived, shows the main window, and clears the log so each test sees only what its
 * own commands cause. Tests send command names to the menu's fake movie and check AppState, window
 * geometry, movie calls, the stub log, and the fake clock, shell and sound engine.
 */
#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "shell/Startup.h"
#include "shell/SplashWindow.h"
#include "shell/MainMenuWindow.h"

#include "SoundFixtures.h"
#include "TestServices.h"
#include "windows/BackgroundMusic.h"
#include "media/SoundEngine.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// A window standing in for one that the main menu opens.
class StubWindow : public AppWindow {
public:
    // Each stub writes "made <class>" when built and "shown <class> hint=<hint>" when shown, so
    // tests see which window opened and with what hint.
    StubWindow(Services &services, const QString &className, QStringList &log)
        : AppWindow(services, className), log_(log)
    {
        log_ << "made " + className;
    }

protected:
    void FormShow() override { log_ << "shown " + className() + " hint=" + hint; }

private:
    // A reference into the fixture's log, so a stub must not outlive its MainMenu.
    QStringList &log_;
};

// A main menu with stand-ins for some of the windows it opens.
struct MainMenu {
    explicit MainMenu(const QByteArray &setIni = QByteArray(), const std::function<void(TestServices &)> &prepare = {})
    {
        // A null array writes no file, while an empty non-null one such as "" writes an empty
        // Set.ini.
        if (!setIni.isNull())
            t.writeFile("Data/self/Set.ini", setIni);
        // prepare runs before any window is made, so files it writes are present when the main
        // window starts.
        if (prepare)
            prepare(t);
        t.windows.addMaker("TfrmMain", [](Services &s) { return new MainMenuWindow(s); });
        for (const char *name : {"Tfrmywtd", "Tfrmset", "Tfrmzhlx", "Tfrmyyzzl"})
            t.windows.addMaker(name, [this, name](Services &s) { return new StubWindow(s, name, log); });
        main = static_cast<MainMenuWindow *>(t.windows.createLongLived("TfrmMain"));
        // Tfrmywtd and Tfrmset exist before the menu shows; Tfrmzhlx and Tfrmyyzzl are made only
        // when a command first opens them.
        for (const char *name : {"Tfrmywtd", "Tfrmset"})
            t.windows.createLongLived(name);
        main->showWindow();
        // Clearing after showWindow drops the made lines and anything showing the menu logged.
        log.clear();
    }

    // Relies on the main window creating its movie before any other window makes one.
    FakeMovie *menu() { return t.movies.made.first(); }

    TestServices t;
    QStringList log;
    MainMenuWindow *main = nullptr;
};

} // namespace

TEST(MainWindowTest, WithoutSetIniStartsFullScreenWithAnEmptyProfile)
{
    MainMenu m;
    TestServices &t = m.t;
    FakeMovie *menu = m.menu();
    MainMenuWindow *main = m.main;
    EXPECT_EQ(t.state.ScreenMode, FullScreenMode);
    EXPECT_EQ(t.state.FullScreenOn, 1);
    EXPECT_EQ(t.state.FlickerFree, 0);
    EXPECT_EQ(t.state.MusicOn, 1);
    EXPECT_EQ(main->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_EQ(t.state.ScaleHeight, 800);
    EXPECT_EQ(t.state.MovieAppPath, t.programDir() + "/");
    // The calls must arrive in exactly this order: the movie file is loaded first, the profile
    // variables are set, and the TCallFrame comes last.
    EXPECT_EQ(menu->calls, QStringList({
        "PutMovie " + t.programDir() + "/Data/DLL/DFS.dll",
        "SetVariable str_selfimg=",
        "SetVariable bFullScreen=true",
        "SetVariable str_name=",
        "SetVariable str_age=",
        "SetVariable str_love=",
        "SetVariable strbq=无广告，精品启蒙学习平台",
        "TCallFrame _root 1",
    }));
}

TEST(MainWindowTest, ReadsTheProfileAndStartsWindowedAt768To480)
{
    MainMenu m("[UserSet]\nUser_Name=小米\nUser_Age=5\nUser_Love=恐龙\n"
               "User_Picture=C:\\kids\\a.jpg\nbFullScreen=0\nbNormal=7\n");
    TestServices &t = m.t;
    FakeMovie *menu = m.menu();
    MainMenuWindow *main = m.main;
    EXPECT_EQ(t.state.ScreenMode, WindowedMode);
    EXPECT_EQ(t.state.FlickerFree, 1);
    // The stored path turns backslashes into / and the drive colon into |, and the movie receives
    // the same form.
    EXPECT_EQ(t.state.UserPicture, "C|/kids/a.jpg");
    EXPECT_EQ(main->size(), QSize(1024, 640));
    // x is 128 = (1280 - 1024) / 2, which puts the 1024-wide window in the middle of the 1280-wide
    // test screen.
    EXPECT_EQ(main->pos(), QPoint(128, 72));
    EXPECT_EQ(t.state.MainClientWidth, 1024);
    EXPECT_EQ(t.state.ScaleHeight, 640);
    EXPECT_EQ(menu->GetVariable("str_name"), "小米");
    EXPECT_EQ(menu->GetVariable("str_selfimg"), "C|/kids/a.jpg");
    EXPECT_EQ(menu->GetVariable("bFullScreen"), "false");
}

TEST(MainWindowTest, ScreenModeCommandsUseTheWideAspect)
{
    MainMenu m;
    TestServices &t = m.t;
    MainMenuWindow *main = m.main;
    m.menu()->send("btnNotFull");
    EXPECT_EQ(t.state.FullScreenOn, 0);
    EXPECT_EQ(t.state.ScreenMode, WindowedMode);
    // The height stays at 640 and the width follows a 16:9 shape: 640 * 16 / 9 = 1137.8, stored as
    // 1138, rather than the 1024 that a 16:10 window would get.
    EXPECT_EQ(main->size(), QSize(1138, 640));
    EXPECT_EQ(t.state.SavedClientWidth, 1138);
    EXPECT_EQ(t.state.MainClientHeight, 640);
    EXPECT_EQ(t.state.ScaleHeight, 640);
    m.menu()->send("btnFull");
    EXPECT_EQ(t.state.FullScreenOn, 1);
    EXPECT_EQ(main->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_EQ(t.state.ScaleHeight, 800);
}

TEST(MainWindowTest, OpeningCommandsShowTheirWindowAndSlideTheMenuAway)
{
    struct Case {
        const char *command;
        QString shown;
        bool menuLeaves;
    };
    const Case cases[] = {
        {"btnYWTD", "shown Tfrmywtd hint=", true},
        {"btnzhlx", "shown Tfrmzhlx hint=百科", true},
        {"btnMusic", "shown Tfrmyyzzl hint=", true},
        {"btnset", "shown Tfrmset hint=", false},
        {"btnSXLY", "", false},   // not built: the menu stays
        {"btnYWTDX", "", false},  // not a command
        {"btnywtd", "", false},   // case counts
    };
    for (const Case &c : cases) {
        // A fresh fixture per case, so a window opened by one command cannot affect the next.
        MainMenu m;
        const QRect before = m.main->frameGeometry();
        m.menu()->send(c.command);
        EXPECT_EQ(m.log.filter("shown"), c.shown.isEmpty() ? QStringList() : QStringList({c.shown})) << c.command;
        // The stub shows at once, but the menu moves only once the fake clock has passed 20 ms.
        EXPECT_EQ(m.main->frameGeometry(), before) << c.command << ": not before 20 ms";
        m.t.clock.advance(20);
        // A leaving menu ends one screen width to the left at -1280. btnset shows its window but
        // keeps the menu in place, and unknown or wrongly cased commands do neither.
        EXPECT_EQ(m.main->x(), c.menuLeaves ? -1280 : 0) << c.command;
        EXPECT_EQ(m.main->frameGeometry().size(), before.size()) << c.command;
    }
}

TEST(MainWindowTest, SongsGetTheChineseSongList)
{
    MainMenu m;
    m.menu()->send("btnMusic");
    EXPECT_EQ(m.t.state.SongListName, "中文儿歌");
}

TEST(MainWindowTest, WebButtonOpensOnlyAConfiguredWebAddress)
{
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {}},
        {"[Vendor]\nWebAddress=\n", {}},
        {"[Vendor]\nWebAddress=file:///etc/passwd\n", {}},
        {"[Vendor]\nWebAddress=https://lumikid.example/\n", {"https://lumikid.example/"}},
    };
    // Of these cases only the https address reaches the shell; a missing value, an empty value and
    // a file: address open nothing.
    for (const auto &[ini, opened] : cases) {
        MainMenu m(ini);
        m.menu()->send("btnWeb");
        EXPECT_EQ(m.t.shell.opened, opened) << ini.constData();
    }
}

TEST(MainWindowTest, MusicOffStaysOffThroughALessonAndResumesWhereItStopped)
{
    // The tone is written and the data index refreshed before the menu is built, so background
    // music starts when the menu starts.
    MainMenu m({}, [](TestServices &t) {
        QDir().mkpath(t.programDir() + "/Data/Sound/bguse");
        writeTone(t.programDir() + "/Data/Sound/bguse/bg.mp3", Tone{.seconds = 2});
        t.data.refresh();
    });
    SoundEngine &sound = m.t.sound;
    const SoundHandle music = m.t.state.MusicChannel;
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(sound.isPlaying(music));
    // Two samples per frame for 4410 frames; after each render the music's position shows whether
    // it advanced.
    std::vector<std::int16_t> mix(2 * 4410);
    sound.render(mix.data(), 4410);
    const std::int64_t heard = sound.position(music);
    EXPECT_GT(heard, 0);

    m.menu()->send("btnCloseMusic");
    EXPECT_EQ(m.t.state.MusicOn, 0);
    EXPECT_FALSE(sound.isPlaying(music));
    // Opening and closing a lesson must not restart music the user turned off, and its position
    // must not move while off.
    ModuleMusic::shown(m.t.services);  // a lesson opens and closes
    ModuleMusic::closed(m.t.services);
    sound.render(mix.data(), 4410);
    EXPECT_FALSE(sound.isPlaying(music));
    EXPECT_EQ(sound.position(music), heard);

    m.menu()->send("btnOpenMusic");
    EXPECT_EQ(m.t.state.MusicOn, 1);
    EXPECT_TRUE(sound.isPlaying(music));
    EXPECT_EQ(sound.position(music), heard);  // resumed, not restarted
    sound.render(mix.data(), 4410);
    EXPECT_GT(sound.position(music), heard);

    m.menu()->send("btnExit");
    EXPECT_FALSE(sound.isPlaying(music));
}

TEST(MainWindowTest, ExitHidesTheMainWindow)
{
    MainMenu m;
    m.menu()->send("btnExit");
    EXPECT_FALSE(m.main->isVisible());
}

TEST(StartupTest, MakesTheWindowsThatExistInOrderWithTheirProgress)
{
    TestServices t;
    SplashWindow splash(t.services);
    QStringList made;
    QList<int> progressAtCreation;
    // The TfrmMain maker also records the splash progress, so progressAtCreation gets one value
    // per maker call, five in all, in creation order.
    t.windows.addMaker("TfrmMain", [&](Services &s) -> AppWindow * {
        progressAtCreation << splash.progress();
        return new MainMenuWindow(s);
    });
    for (const char *name : {"Tfrmset", "TfrmKtrw", "Tfrminfo", "Tfrmxhz"}) {
        t.windows.addMaker(name, [&, name](Services &s) -> AppWindow * {
            made << name;
            progressAtCreation << splash.progress();
            return new AppWindow(s, name);
        });
    }
    AppWindow *main = runStartup(t.services, splash);
    ASSERT_NE(main, nullptr);
    // runStartup makes the child windows in its own order, which differs from the order the makers
    // were added.
    EXPECT_EQ(made, QStringList({"Tfrmxhz", "TfrmKtrw", "Tfrmset", "Tfrminfo"}));
    EXPECT_EQ(progressAtCreation, QList<int>({20, 20, 45, 90, 95}));
    EXPECT_EQ(splash.progress(), 100);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(t.windows.foreground(), main);
}
