/*
 * Builds windows by class name through registered makers, using the services given to attach,
 * which must come first or make returns null. Every made window is held by a guarded pointer, so
 * one that was deleted reads as null. Long-lived windows are also keyed by class name. A separate
 * list keeps windows in the order they were last shown, and findShown and foreground walk it from
 * the back.
 */
#include "windows/Windows.h"

#include "windows/AppWindow.h"
#include "platform/Log.h"

Windows::Windows() = default;

Windows::~Windows()
{
    // Deleting the null left by a window already gone does nothing.
    for (const QPointer<AppWindow> &window : all_)
        delete window.data();
}

void Windows::addMaker(const QString &className, Maker maker)
{
    makers_.insert(className, std::move(maker));
}

AppWindow *Windows::make(const QString &className)
{
    const auto maker = makers_.constFind(className);
    // An unknown class or unattached services give null, and nothing is tracked.
    if (maker == makers_.constEnd() || !services_)
        return nullptr;
    AppWindow *window = nullptr;
    try {
        window = (*maker)(*services_);
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << "could not make" << className << error.what();
        return nullptr;
    }
    track(window);
    window->create();
    return window;
}

void Windows::track(AppWindow *window)
{
    // Dropping dead entries on each new window keeps both lists from growing as windows made anew
    // come and go.
    all_.removeAll(nullptr);
    shownOrder_.removeAll(nullptr);
    all_.append(window);
    // Showing a window again moves it to the back, so the back of shownOrder_ is the one shown
    // last.
    QObject::connect(window, &AppWindow::shown, [this](AppWindow *shown) {
        shownOrder_.removeAll(shown);
        shownOrder_.append(shown);
    });
}

AppWindow *Windows::createLongLived(const QString &className)
{
    // A second call returns the window already made, and its maker is not called again.
    if (AppWindow *existing = find(className))
        return existing;
    AppWindow *window = make(className);
    if (window)
        longLived_.insert(className, window);
    return window;
}

AppWindow *Windows::find(const QString &className) const
{
    return longLived_.value(className).data();
}

AppWindow *Windows::findShown(const QString &className) const
{
    // Walks from the most recently shown window back, skipping windows already deleted.
    for (auto it = shownOrder_.crbegin(); it != shownOrder_.crend(); ++it) {
        if (*it && (*it)->className() == className)
            return it->data();
    }
    return find(className);
}

AppWindow *Windows::createNew(const QString &className)
{
    AppWindow *window = make(className);
    if (window)
        window->setFreeOnClose(true);
    return window;
}

QList<AppWindow *> Windows::all() const
{
    QList<AppWindow *> windows;
    for (const QPointer<AppWindow> &window : all_) {
        if (window)
            windows.append(window);
    }
    return windows;
}

AppWindow *Windows::foreground() const
{
    for (auto it = shownOrder_.crbegin(); it != shownOrder_.crend(); ++it) {
        AppWindow *window = it->data();
        if (window && window->isVisible() && !window->isMinimized() && !window->isOffScreen())
            return window;
    }
    return nullptr;
}
