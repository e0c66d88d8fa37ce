/*
 * Shows one recitation movie, loaded when the window is shown, while background music is paused;
 * the exit command returns to Tfrmywtd. Each showing blanks the movie's str_banquan text with an
 * ideographic space and replays the movie from frame 0. Closing stops the movie.
 */
#include "chinese/ThreeCharacterWindow.h"

#include "windows/BackgroundMusic.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"

ThreeCharacterWindow::ThreeCharacterWindow(Services &services)
    : ModuleWindow(services, {.className = ThreeCharacterWindow::InterfaceName,
                              .caption = QStringLiteral("三字经"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\systxt\\SZJ.dat"),
                              .loading = MovieLoading::WhenShown,
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmywtd"),
                              .pausesMusic = true})
{
}

void ThreeCharacterWindow::FormShow()
{
    Flashbg->show();
    Flashbg->SetVariable(QStringLiteral("str_banquan"), QStringLiteral("\u3000"));
    Flashbg->GotoFrame(0);
    Flashbg->Play();
    Flashbg->setFocus();
}

void ThreeCharacterWindow::FormClose(CloseAction &action)
{
    // The close action is left as the base class set it; closing only stops the movie.
    Q_UNUSED(action);
    stopMovie(*Flashbg);
}
