/*
 * Gives each module window a background movie that fills the client area and sends its FSCommands
 * through one handler table. whenCreated, whenShown and whenClosing wrap the subclass's
 * FormCreate, FormShow and FormClose with movie loading, screen mode, music and voice steps. The
 * table is filled by setCommands or addCommand, and the exit command applies only when the table
 * has no entry for it.
 */
#include "windows/ModuleWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <QResizeEvent>

namespace {
// The movie that plays nothing.
const QString EmptyMovie = QStringLiteral("Data\\systxt\\key.swf");
} // namespace

ModuleWindow::ModuleWindow(Services &services, WindowSetup setup)
    : AppWindow(services, setup.className), setup_(std::move(setup))
{
    setWindowTitle(setup_.caption);
    resize(setup_.designClient);
    if (setup_.titleBar) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
    }
    setBlackBackground();
    makeBackgroundMovie();
}

void ModuleWindow::makeBackgroundMovie()
{
    Flashbg = services.movies.create(this);
    Flashbg->setObjectName(QStringLiteral("Flashbg"));
    Flashbg->setGeometry(rect());
    // Lowered beneath its sibling controls, as the backdrop.
    Flashbg->lower();
    connect(Flashbg, &Movie::FSCommand, this, &ModuleWindow::FlashbgFSCommand);
}

void ModuleWindow::replaceBackgroundMovie()
{
    Movie *old = Flashbg;
    old->hide();
    // Clearing the name leaves the new control as the only one called Flashbg while the old one
    // waits for deletion.
    old->setObjectName(QString());
    // Deleted later, since the old movie may still be delivering the command that led here.
    old->deleteLater();
    makeBackgroundMovie();
}

void ModuleWindow::FlashbgFSCommand(const QString &command, const QString &args)
{
    // With case-insensitive commands the lowered text is looked up, so table keys must be lower
    // case to match.
    const QString key = caseInsensitive_ ? command.toLower() : command;
    const auto handler = commands_.constFind(key);
    if (handler == commands_.constEnd()) {
        if (!setup_.exitCommand.isEmpty() && key == (caseInsensitive_ ? setup_.exitCommand.toLower() : setup_.exitCommand))
            closeWindow();
        return;
    }
    // A throwing handler is logged and swallowed; the movie's command returns normally.
    try {
        (*handler)(args);
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << className() << command << "failed:" << error.what();
    }
}

void ModuleWindow::whenCreated()
{
    if (setup_.loading == MovieLoading::WhenMade)
        loadBackgroundMovie();
    FormCreate();
}

void ModuleWindow::whenShown()
{
    if (setup_.loading == MovieLoading::WhenShown)
        loadBackgroundMovie();
    if (setup_.followsScreenMode)
        applyShowConventions();
    if (setup_.pausesMusic)
        ModuleMusic::shown(services);
    FormShow();
}

void ModuleWindow::whenClosing(CloseAction &action)
{
    FormClose(action);
    // FormClose can keep the window open by setting None; then nothing below runs.
    if (action == CloseAction::None)
        return;  // the window stays
    if (setup_.stopsVoice)
        StopVoice(services);
    if (setup_.pausesMusic)
        ModuleMusic::closed(services);
    returnToMenu();
}

void ModuleWindow::returnToMenu()
{
    if (!setup_.returnTo.isEmpty())
        returnToOpener(setup_.returnTo);
}

void ModuleWindow::loadBackgroundMovie()
{
    if (!setup_.movie.isEmpty())
        Flashbg->PutMovie(services.data.resolve(setup_.movie));
}

void ModuleWindow::stopMovie(Movie &movie)
{
    movie.PutMovie(services.data.resolve(EmptyMovie));
}

void ModuleWindow::applyShowConventions()
{
    ApplyScreenMode(*this, services.state, services.screen);
    // Qt always paints through a back buffer; FlickerFree has nothing to add.
    if (Flashbg)
        Flashbg->setFocus();
}

void ModuleWindow::openChild(AppWindow *child)
{
    if (!child)
        return;
    child->showWindow();
    // A child that closed itself at once (nothing to show) leaves its
    // opener on screen.
    if (child->isVisible())
        hideOpener();
}

void ModuleWindow::resizeEvent(QResizeEvent *event)
{
    AppWindow::resizeEvent(event);
    // Keeps the background movie filling the client area on every resize.
    if (Flashbg)
        Flashbg->setGeometry(rect());
}
