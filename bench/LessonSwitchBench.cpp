#include "Bench.h"
#include "StartedProgram.h"

#include "app/Windows.h"
#include "common/LessonWindow.h"
#include "media/Movie.h"

#include <QElapsedTimer>
#include <QQuickWidget>
#include <cstdio>

namespace {

// Opens a lesson window from the Chinese menu as a child does.
LessonWindow *openFromChineseMenu(Services &services, const QString &command)
{
    auto *menu = qobject_cast<ModuleWindow *>(services.windows.find(QStringLiteral("Tfrmywtd")));
    if (!menu)
        return nullptr;
    menu->showWindow();
    emit menu->Flashbg->FSCommand(command, QString());
    return qobject_cast<LessonWindow *>(services.windows.foreground());
}

// Milliseconds from "next" to the new lesson's movie painted, median over the
// window's lessons (back to the first when the last is reached).
double timeLessonSwitches(LessonWindow &window)
{
    std::vector<double> samples;
    for (int run = 0; run < 15 && window.lessonCount() > 1; ++run) {
        if (window.currentIndex() + 1 >= window.lessonCount()) {
            window.setCurrentIndex(-1);
            window.Getrec(QStringLiteral("next"));
        }
        if (Movie *old = window.itemMovie())
            waitForPaint(*old, 1000);
        QElapsedTimer clock;
        clock.start();
        window.Getrec(QStringLiteral("next"));
        Movie *lesson = window.itemMovie();
        auto *view = lesson ? lesson->findChild<QQuickWidget *>() : nullptr;
        if (!view || !waitForPaint(*view, 1000))
            return -1;
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    return samples.empty() ? -1 : median(samples);
}

} // namespace

// Stepping to the next lesson in the idioms and poems windows: the old
// lesson movie goes, the new one is made, loaded and painted.
LUMIKID_BENCH(lessonSwitch, "lesson-switch")
{
    StartedProgram program;
    Services &services = program.services();
    const struct {
        const char *command;
        const char *figure;
    } windows[] = {{"btnxcy", "lesson-switch.idioms"}, {"btnxgs", "lesson-switch.poems"}};
    for (const auto &which : windows) {
        LessonWindow *window = openFromChineseMenu(services, QString::fromLatin1(which.command));
        if (!window) {
            std::printf("%s: the window did not open\n", which.figure);
            continue;
        }
        report(QString::fromLatin1(which.figure), timeLessonSwitches(*window), QStringLiteral("ms"),
               QStringLiteral("< 50 ms"));
        window->closeWindow();
    }
}
