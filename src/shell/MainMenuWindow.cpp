/*
 * Implements the main menu window. On creation it loads the profile and screen settings into the
 * shared AppState, sizes and applies the screen mode, and loads its background movie. It then
 * hands the profile to that movie as variables, sends the movie to frame 1 and starts the
 * background music. After that it reacts to commands from the movie through the table set in the
 * constructor: opening sections, switching screen mode, turning music on or off, or showing the
 * settings window. Closing the menu stops the music and ends the event loop.
 */
#include "shell/MainMenuWindow.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "settings/SettingsKeys.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/MoviePath.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "windows/BackgroundMusic.h"
#include "windows/SoundLibrary.h"
#include "media/Movie.h"
#include "media/SoundEngine.h"

#include <QCoreApplication>

namespace {
// This is the design-time client size. Its width, together with the 480 height, sets the aspect
// ratio used when the windowed size is computed at creation.
constexpr QSize DesignClient(768, 480);
} // namespace

MainMenuWindow::MainMenuWindow(Services &services)
    : ModuleWindow(services, {.className = MainMenuWindow::InterfaceName,
                              .caption = QStringLiteral("Lumikid"),
                              .designClient = DesignClient,
                              .exitCommand = QStringLiteral("btnExit"),
                              // The screen mode is the main menu's own: taken when made and
                              // changed by its buttons.
                              .followsScreenMode = false})
{
    // The flags give a title bar, system menu, minimise and close buttons, but no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // Each key is a command name sent by the movie, and every handler ignores its argument.
    // showLongLived reuses the window that find returns, while showNew asks createNew for a fresh
    // one each time.
    setCommands({
        {"btnFull", [this](const QString &) { switchScreenMode(true); }},
        {"btnNotFull", [this](const QString &) { switchScreenMode(false); }},
        {"btnDTT", [this](const QString &) { showLongLived("Tfrmdtt"); }},
        {"btnWeb", [this](const QString &) { openWebPage(); }},
        {"btnKTRW", [this](const QString &) { showLongLived("TfrmKtrw"); }},
        {"btnYWTD", [this](const QString &) { showLongLived("Tfrmywtd"); }},
        {"btnzhlx", [this](const QString &) { showNew("Tfrmzhlx", QStringLiteral("百科")); }},
        {"btnSXLY", [this](const QString &) { showLongLived("Tfrmsxly"); }},
        {"btnYYGJ", [this](const QString &) { showLongLived("Tfrmyygj"); }},
        {"btnYZXLY", [this](const QString &) { showLongLived("Tfrmyzxly"); }},
        {"btnZSDKT", [this](const QString &) { showNew("Tfrmzsdkt"); }},
        {"btnWSQQS", [this](const QString &) { showLongLived("Tfrmwsqqs"); }},
        {"btnset",
         [this](const QString &) {
             // Settings is shown directly rather than through openChild. If no window of that
             // class is found, nothing happens.
             if (AppWindow *settings = this->services.windows.find("Tfrmset"))
                 settings->showWindow();  // the menu stays behind it
         }},
        {"btnMusic",
         [this](const QString &) {
             AppWindow *songs = this->services.windows.createNew("Tfrmyyzzl");
             if (!songs)
                 return;
             // The list name is set before openChild, so it is already in place when the song
             // window opens. If createNew fails, the name is left unchanged.
             this->services.state.SongListName = QStringLiteral("中文儿歌");
             openChild(songs);
         }},
        {"btnCloseMusic", [this](const QString &) { musicOff(); }},
        {"btnOpenMusic", [this](const QString &) { musicOn(); }},
    });
}

void MainMenuWindow::FormCreate()
{
    AppState &state = services.state;
    // These are defaults. readScreenSettings always overwrites the first two, and MusicOn stays 1.
    state.FullScreenOn = 1;
    state.FlickerFree = 0;
    state.MusicOn = 1;
    readProfile();
    readScreenSettings();
    // The screen mode can only be chosen after readScreenSettings. The windowed size is taken
    // before ApplyScreenMode so that it exists when the mode is applied.
    state.ScreenMode = state.FullScreenOn ? FullScreenMode : WindowedMode;
    takeWindowedSize(DesignClient.width());
    state.MovieAppPath = movieAppPath(services.data.programDir());
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\DFS.dll")));
    ApplyScreenMode(*this, state, services.screen);
    // ScaleHeight records the height after the mode is applied, not the design height.
    state.ScaleHeight = height();
    checkSoundLibrary();
    // The profile variables are set before the movie is sent to frame 1 of _root.
    sendProfileToMovie();
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
    startBackgroundMusic();
}

void MainMenuWindow::readProfile()
{
    const SettingsFile &settings = services.settings;
    AppState &state = services.state;
    state.UserName = readSetting(settings, Setting::UserName);
    state.UserAge = readSetting(settings, Setting::UserAge);
    state.UserLove = readSetting(settings, Setting::UserLove);
    // Picture paths go through toMovieForm before they are stored. The loop below then registers
    // each of the four with allowChosenFile, even an empty one.
    state.UserPicture = toMovieForm(readSetting(settings, Setting::UserPicture));
    state.UserPictureSelf1 = toMovieForm(readSetting(settings, Setting::UserPictureSelf1));
    state.UserPictureSelf2 = toMovieForm(readSetting(settings, Setting::UserPictureSelf2));
    state.UserPictureSelf3 = toMovieForm(readSetting(settings, Setting::UserPictureSelf3));
    // Pictures the child chose in an earlier run, wherever they are.
    for (const QString &picture : {state.UserPicture, state.UserPictureSelf1, state.UserPictureSelf2, state.UserPictureSelf3})
        services.movies.allowChosenFile(picture);
}

void MainMenuWindow::readScreenSettings()
{
    AppState &state = services.state;
    // Any true setting gives 1, and anything else gives 0.
    state.FullScreenOn = readSetting(services.settings, Setting::FullScreen) ? 1 : 0;
    state.FlickerFree = readSetting(services.settings, Setting::Normal) ? 1 : 0;
}

// Four fifths of the screen height for the whole window; the client keeps
// the aspect designWidth : 480.
void MainMenuWindow::takeWindowedSize(int designWidth)
{
    // windowedClientSize takes the screen height and the extra height of the frame. The saved and
    // the main client sizes both get the same values, so a later restore starts from this size.
    const QSize client = windowedClientSize(services.screen.height(), frameExtra(*this).height(), designWidth);
    AppState &state = services.state;
    state.SavedClientHeight = state.MainClientHeight = client.height();
    state.SavedClientWidth = state.MainClientWidth = client.width();
}

void MainMenuWindow::sendProfileToMovie()
{
    const AppState &state = services.state;
    // Six variables are set. bFullScreen is passed as the text "true" or "false", not as a number.
    Flashbg->SetVariable(QStringLiteral("str_selfimg"), state.UserPicture);
    Flashbg->SetVariable(QStringLiteral("bFullScreen"), state.FullScreenOn ? QStringLiteral("true") : QStringLiteral("false"));
    Flashbg->SetVariable(QStringLiteral("str_name"), state.UserName);
    Flashbg->SetVariable(QStringLiteral("str_age"), state.UserAge);
    Flashbg->SetVariable(QStringLiteral("str_love"), state.UserLove);
    Flashbg->SetVariable(QStringLiteral("strbq"), QStringLiteral("无广告，精品启蒙学习平台"));
}

void MainMenuWindow::checkSoundLibrary()
{
    CheckSoundLibrary(services);
}

void MainMenuWindow::startBackgroundMusic()
{
    StartBackgroundMusic(services);
}

void MainMenuWindow::FormShow()
{
    // The movie gets keyboard focus, so key presses reach it rather than the window.
    Flashbg->setFocus();
}

void MainMenuWindow::FormClose(CloseAction &action)
{
    // The channel is stopped only while music is on. MusicOn itself is left unchanged.
    if (services.state.MusicOn == 1)
        stopMusicChannel();
    // Hide is chosen, so the window object is not destroyed by the close.
    action = CloseAction::Hide;
    // exit, not quit: quit would close the other windows and run their handlers.
    QCoreApplication::exit(0);
}

void MainMenuWindow::switchScreenMode(bool fullScreen)
{
    AppState &state = services.state;
    // Only the running state changes here; the settings file is not written.
    state.FullScreenOn = fullScreen ? 1 : 0;
    // Going full screen also raises and activates the window, and puts focus back on the movie.
    if (fullScreen) {
        raise();
        activateWindow();
        Flashbg->setFocus();
    }
    state.ScreenMode = fullScreen ? FullScreenMode : WindowedMode;
    // The windowed size is recomputed from the current screen on every switch. After the mode is
    // applied, ScaleHeight follows the new height.
    takeWindowedSize(DesignWidth);
    ApplyScreenMode(*this, state, services.screen);
    state.ScaleHeight = height();
}

void MainMenuWindow::showLongLived(const QString &className)
{
    openChild(services.windows.find(className));
}

void MainMenuWindow::showNew(const QString &className, const QString &hint)
{
    AppWindow *window = services.windows.createNew(className);
    if (!window)
        return;
    // The hint is set before opening. When createNew returns null, for example for an unknown
    // class, nothing opens.
    window->hint = hint;
    openChild(window);
}

void MainMenuWindow::openWebPage()
{
    // An empty or whitespace-only address opens nothing.
    const QString address = readSetting(services.settings, Setting::WebAddress).trimmed();
    if (!address.isEmpty())
        services.shell.openWebAddress(address);
}

void MainMenuWindow::stopMusicChannel()
{
    services.sound.stop(services.state.MusicChannel);
}

void MainMenuWindow::musicOff()
{
    stopMusicChannel();
    services.state.MusicOn = 0;
}

void MainMenuWindow::musicOn()
{
    services.sound.play(services.state.MusicChannel);  // resumes where it stopped
    services.state.MusicOn = 1;
}
