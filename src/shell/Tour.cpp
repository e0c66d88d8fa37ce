#include "shell/Tour.h"

#include "windows/AppState.h"
#include "windows/AppWindow.h"
#include "shell/Startup.h"
#include "shell/SplashWindow.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <cstdio>

namespace {

// Gives movies a moment to lay out and start their animations.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool save(QWidget &window, const QString &dir, int index, const QString &name)
{
    settle(400);
    const QString path = QStringLiteral("%1/%2-%3.png").arg(dir).arg(index, 2, 10, QLatin1Char('0')).arg(name);
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

// The states a window pictures after its first look, each saved in turn.
bool saveSteps(AppWindow &window, const QString &dir, int &index)
{
    bool ok = true;
    for (const TourStep &step : window.tourSteps()) {
        step.run();
        ok = save(window, dir, index++, window.className() + u'-' + step.name) && ok;
    }
    return ok;
}

} // namespace

int runTour(Services &services, SplashWindow &splash, const QString &dir)
{
    QDir().mkpath(dir);
    int index = 0;
    splash.setProgress(60);
    splash.showWindow();
    bool ok = save(splash, dir, index++, splash.className());
    AppWindow *main = runStartup(services, splash);
    // Picture learning shows the category a menu hands it: the first one.
    if (services.state.PictureCategory.isEmpty()) {
        services.state.PictureCategory = QStringLiteral("颜色形状");
        services.state.PictureChapter = QStringLiteral("颜色·形状篇");
    }
    // What a menu would hand over, so that the category and song windows
    // show a lesson too.
    if (services.state.LessonCategory.isEmpty())
        services.state.LessonCategory = QStringLiteral("童话故事");
    if (services.state.SongListName.isEmpty())
        services.state.SongListName = QStringLiteral("中文儿歌");
    for (AppWindow *window : services.windows.all()) {
        const bool wasVisible = window->isVisible();
        window->showWindow();
        ok = save(*window, dir, index++, window->className()) && ok;
        ok = saveSteps(*window, dir, index) && ok;
        if (!wasVisible)
            window->hide();
    }
    // Windows made only when opened, each made, pictured and closed.
    for (const QString &className : services.windows.classNames()) {
        if (services.windows.find(className) || className == splash.className())
            continue;
        QPointer<AppWindow> window = services.windows.createNew(className);
        if (!window)
            continue;
        window->showWindow();
        settle(100);
        // A window with nothing to show closes itself (and may be gone).
        if (!window || !window->isVisible()) {
            std::printf("skipped %s: it closed itself\n", qPrintable(className));
            continue;
        }
        ok = save(*window, dir, index++, className) && ok;
        ok = saveSteps(*window, dir, index) && ok;
        if (window)
            window->closeWindow();
    }
    if (main)
        main->hide();
    return ok ? 0 : 1;
}
