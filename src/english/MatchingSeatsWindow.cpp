/*
 * Sets up the matching seats window as a module window whose movie loads when shown and pauses the
 * music. It registers the commands the movie sends: exit, clearing the wrong-word record,
 * reporting a word, and opening the statistics window "Tfrmcuoci". On show it clears the record,
 * passes the sound and XML paths and starts the movie. On close it shuts a visible statistics
 * window, clears the record and stops the movie.
 */
#include "english/MatchingSeatsWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"

MatchingSeatsWindow::MatchingSeatsWindow(Services &services)
    : ModuleWindow(services, {.className = MatchingSeatsWindow::InterfaceName,
                              .caption = QStringLiteral("对号入座"),
                              .designClient = {768, 480},
                              .movie = QStringLiteral("Data\\DLL\\DHRZ.dll"),
                              .loading = MovieLoading::WhenShown,
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyygj"),
                              .pausesMusic = true,
                              .titleBar = true})
{
    // Registered under this capitalisation as well as the "btnexit" exit command given above.
    addCommand(QStringLiteral("btnExit"), [this](const QString &) { closeWindow(); });
    addCommand(QStringLiteral("ZeroListCuoCi"), [this](const QString &) { this->services.state.WrongWords.clear(); });
    // The word comes in as the command's argument.
    addCommand(QStringLiteral("strListCuoCi"), [this](const QString &word) { this->services.state.WrongWords.count(word); });
    addCommand(QStringLiteral("btncuoci"), [this](const QString &) { showWrongWords(); });
}

void MatchingSeatsWindow::FormShow()
{
    // The record belongs to this game: it starts empty each time.
    services.state.WrongWords.clear();
    Flashbg->SetVariable(QStringLiteral("strbq"), QStringLiteral("  "));
    Flashbg->SetVariable(QStringLiteral("strpath"), services.state.MovieAppPath + QStringLiteral("Data/sound/dhrz/"));
    // Both paths are passed as plain folder paths on MovieAppPath, each ending in a slash.
    Flashbg->SetVariable(QStringLiteral("strxmlpath"), services.state.MovieAppPath + QStringLiteral("Data/XML/"));
    // The variables are set first, so the movie reads them from frame 0.
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    // Focus goes to the movie, so keystrokes reach the game.
    Flashbg->setFocus();
}

void MatchingSeatsWindow::showWrongWords()
{
    // The statistics window is only shown if one already exists; none is created here.
    if (AppWindow *statistics = services.windows.find(QStringLiteral("Tfrmcuoci")))
        statistics->showWindow();
}

void MatchingSeatsWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // The statistics of a game that is over would only mislead.
    if (AppWindow *statistics = services.windows.find(QStringLiteral("Tfrmcuoci")); statistics && statistics->isVisible())
        statistics->closeWindow();
    services.state.WrongWords.clear();
    // Stopped last, after the record it reports into has been cleared.
    stopMovie(*Flashbg);
}
