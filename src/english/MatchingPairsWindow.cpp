/*
 * Configures the matching pairs window as a module window with its caption, design size, movie,
 * exit command and return window. When shown, it hands the movie its XML folder and starts it at
 * frame 0.
 */
#include "english/MatchingPairsWindow.h"

#include "windows/AppState.h"

MatchingPairsWindow::MatchingPairsWindow(Services &services)
    : ModuleWindow(services, {.className = MatchingPairsWindow::InterfaceName,
                              .caption = QStringLiteral("对对碰"),
                              .designClient = {922, 452},
                              .movie = QStringLiteral("Data\\systxt\\DDP.txt"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyygj"),
                              .titleBar = true})
{
}

void MatchingPairsWindow::FormShow()
{
    Flashbg->SetVariable(QStringLiteral("strxml"),
                         QStringLiteral("file:///") + services.state.MovieAppPath + QStringLiteral("Data/XML/"));
    // The variable is set before the frame call, so the movie finds its folder when it starts.
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
}
