#include "windows/ModuleWindow.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "platform/Log.h"

#include <QResizeEvent>

ModuleWindow::ModuleWindow(Services &services, const QString &className, const QString &caption,
                           QSize designClient)
    : AppWindow(services, className)
{
    setWindowTitle(caption);
    resize(designClient);
    setBlackBackground();
    makeBackgroundMovie();
}

void ModuleWindow::makeBackgroundMovie()
{
    Flashbg = services.movies.create(this);
    Flashbg->setObjectName(QStringLiteral("Flashbg"));
    Flashbg->setGeometry(rect());
    Flashbg->lower();
    connect(Flashbg, &Movie::FSCommand, this, &ModuleWindow::FlashbgFSCommand);
}

void ModuleWindow::replaceBackgroundMovie()
{
    Movie *old = Flashbg;
    old->hide();
    old->setObjectName(QString());
    old->deleteLater();
    makeBackgroundMovie();
}

void ModuleWindow::FlashbgFSCommand(const QString &command, const QString &args)
{
    const auto handler = commands_.constFind(caseInsensitive_ ? command.toLower() : command);
    if (handler == commands_.constEnd())
        return;
    try {
        (*handler)(args);
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << className() << command << "failed:" << error.what();
    }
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
    if (Flashbg)
        Flashbg->setGeometry(rect());
}
