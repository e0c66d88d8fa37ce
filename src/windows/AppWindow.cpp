/*
 * Runs the life cycle shared by the program's top-level windows. create and showWindow call the
 * whenCreated and whenShown hooks and log any std::exception instead of letting it escape.
 * closeEvent lets whenClosing choose between keeping, hiding and freeing the window. The free
 * functions slide a window past the left screen edge and back. tim_form delays the slide after a
 * child opens, and changeEvent keeps minimising and restoring in step across every top-level
 * widget through state shared by all instances.
 */
#include "windows/AppWindow.h"

#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "platform/Log.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

AppWindow::AppWindow(Services &services, const QString &className)
    : QWidget(nullptr), services(services), tim_form(services.clock, 20), className_(className)
{
    setObjectName(className);
    // Qt does not delete the window on close; closeEvent decides that itself and calls deleteLater
    // only for CloseAction::Free.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The tick stops its own timer, so hideOpener gives a single slide rather than one every 20
    // ms.
    tim_form.onTick = [this] {
        tim_form.stop();
        moveOffScreen(*this);
    };
}

void AppWindow::create()
{
    try {
        whenCreated();
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << className_ << "creation failed:" << error.what();
    }
}

void AppWindow::showWindow()
{
    // Read before show(). An off-screen window still counts as visible, so bringing it back never
    // reruns FormShow.
    const bool wasHidden = !isVisible();
    show();
    raise();
    activateWindow();
    if (wasHidden) {
        try {
            whenShown();
        } catch (const std::exception &error) {
            qCDebug(lcLumikid) << className_ << "show failed:" << error.what();
        }
    }
    // Emitted on every call, including when the window was already showing.
    emit shown(this);
}

bool AppWindow::isOffScreen() const
{
    return geometry().right() < 0;  // what shows, whatever the frame
}

void AppWindow::returnToOpener(const QString &fallbackClass)
{
    if (AppWindow *opener = hiddenOpener.data()) {
        // Cleared before showing, so a second call falls through to the fallback instead of
        // showing the same opener again.
        hiddenOpener.clear();
        opener->showWindow();
        return;
    }
    if (AppWindow *window = services.windows.find(fallbackClass))
        window->bringBack();
}

void AppWindow::bringBack()
{
    // Stopping first cancels a pending hideOpener tick, which would otherwise slide the window off
    // again right after it came back.
    tim_form.stop();
    moveOnScreen(*this);
}

void AppWindow::setBlackBackground()
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    // The default passed to the hook comes from setFreeOnClose; the hook may replace it, and None
    // keeps the window open.
    CloseAction action = freeOnClose_ ? CloseAction::Free : CloseAction::Hide;
    whenClosing(action);
    tim_form.stop();
    if (action == CloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();  // hides the window
    if (action == CloseAction::Free)
        deleteLater();
}

void AppWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Minimising any window minimises the whole program, and restoring any
    // of them restores the rest.
    static bool following = false;
    // Static, so every AppWindow shares it. QPointer entries turn null when a window is deleted,
    // and those are skipped on restore.
    static QList<QPointer<QWidget>> minimisedTogether;
    if (following)
        return;
    const bool wasMinimised = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
    // Minimising or restoring the others can bring their own state changes back here; the flag
    // makes those return early instead of starting another round.
    following = true;
    if (isMinimized() && !wasMinimised) {
        minimisedTogether = {this};
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible() && !window->isMinimized()) {
                window->setWindowState(window->windowState() | Qt::WindowMinimized);
                minimisedTogether.append(window);
            }
        }
    } else if (!isMinimized() && wasMinimised) {
        // Only the windows recorded by the last minimise are restored, and the list is emptied at
        // the same time.
        for (const QPointer<QWidget> &window : std::exchange(minimisedTogether, {})) {
            if (window && window != this && window->isMinimized())
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
    }
    following = false;
}

void flipOffScreen(QWidget &window)
{
    window.move(offScreenLeft(window.x(), window.frameGeometry().width()), window.y());
}

void moveOffScreen(QWidget &window)
{
    // geometry() is the client area, so a right edge below 0 means the window is already past the
    // left edge and is not flipped again.
    if (window.geometry().right() >= 0)
        flipOffScreen(window);
}

void moveOnScreen(QWidget &window)
{
    if (window.geometry().right() < 0)
        flipOffScreen(window);
}
