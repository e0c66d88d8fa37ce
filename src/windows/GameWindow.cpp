/*
 * Sets up a game window: its frame buttons, the "btnexit" command, when the movie loads, and the
 * return to the opening menu on close.
 */
#include "windows/GameWindow.h"

#include "platform/DataFolder.h"

GameWindow::GameWindow(Services &services, GameWindowSetup setup)
    : ModuleWindow(services, setup.className, setup.caption, setup.designClient), setup_(std::move(setup))
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    addCommand(QStringLiteral("btnexit"), [this](const QString &) { closeWindow(); });
}

void GameWindow::FormCreate()
{
    // Exactly one of FormCreate and FormShow loads the movie; loading on show reloads it each time
    // the window is shown again.
    if (!setup_.loadMovieWhenShown)
        loadMovie();
}

void GameWindow::FormShow()
{
    if (setup_.loadMovieWhenShown)
        loadMovie();
    applyShowConventions();
}

void GameWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // The action is left as given (Free or Hide); only the opener or the returnTo menu comes back.
    returnToOpener(setup_.returnTo);
}

void GameWindow::loadMovie()
{
    Flashbg->PutMovie(services.data.resolve(setup_.movie));
}
