/*
 * Sets up the matching game window on the Data\systxt\DDP.txt movie. Each showing passes the movie
 * the XML data folder as a file URL and sends its root to frame 0, then runs GameWindow's own
 * show.
 */
#include "games/Tfrmddp.h"

#include "app/AppState.h"

Tfrmddp::Tfrmddp(Services &services)
    : GameWindow(services, {.className = QStringLiteral("Tfrmddp"),
                            .caption = QStringLiteral("对对碰"),
                            .designClient = {922, 452},
                            .movie = QStringLiteral("Data\\systxt\\DDP.txt"),
                            .returnTo = QStringLiteral("Tfrmyygj")})
{
}

void Tfrmddp::FormShow()
{
    Flashbg->SetVariable(QStringLiteral("strxml"),
                         QStringLiteral("file:///") + services.state.MovieAppPath + QStringLiteral("Data/XML/"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    GameWindow::FormShow();
}
