#include "Bench.h"
#include "StartedProgram.h"

#include "windows/ModuleWindow.h"
#include "windows/Windows.h"
#include "windows/LessonWindow.h"
#include "media/Movie.h"
#include "media/MovieSurface.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Opens a lesson window from its menu as a child does.
LessonWindow *openFrom(Services &services, const char *menuClass, const char *command)
{
    auto *menu = qobject_cast<ModuleWindow *>(services.windows.find(QString::fromLatin1(menuClass)));
    if (!menu)
        return nullptr;
    menu->showWindow();
    emit menu->Flashbg->FSCommand(QString::fromLatin1(command), QString());
    return qobject_cast<LessonWindow *>(services.windows.foreground());
}

// "next", back to the first lesson after the last: the step buttons.
void stepToNext(LessonWindow &window, int)
{
    if (window.currentIndex() + 1 >= window.lessonCount()) {
        window.setCurrentIndex(-1);
        window.Getrec(QStringLiteral("next"));
    }
    window.Getrec(QStringLiteral("next"));
}

// "Listindex" with a lesson far from the one on show: the board's own
// navigation of the pinyin and phonetic windows.
void chooseOnBoard(LessonWindow &window, int run)
{
    const int index = (run * 7 + 1) % window.lessonCount();
    window.Flashbg->SetVariable(QStringLiteral("iListIndex"), QString::number(index));
    emit window.Flashbg->FSCommand(QStringLiteral("Listindex"), QString());
}

// Milliseconds from the switch to the new lesson movie painted, over 30
// switches: median and worst.
void timeSwitches(LessonWindow &window, const QString &figure, const std::function<void(LessonWindow &, int)> &switchLesson)
{
    std::vector<double> samples;
    for (int run = 0; run < 30 && window.lessonCount() > 1; ++run) {
        if (Movie *old = window.itemMovie())
            waitForPaint(*old, 1000);
        QElapsedTimer clock;
        clock.start();
        switchLesson(window, run);
        Movie *lesson = window.itemMovie();
        auto *view = lesson ? lesson->findChild<MovieSurface *>() : nullptr;
        if (!view || !waitForPaint(*view, 1000)) {
            std::printf("%s: a lesson did not paint\n", qPrintable(figure));
            return;
        }
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    if (samples.empty()) {
        std::printf("%s: no lessons\n", qPrintable(figure));
        return;
    }
    const double worst = *std::max_element(samples.begin(), samples.end());
    report(figure + QStringLiteral(".median"), median(samples), QStringLiteral("ms"), QStringLiteral("< 50 ms"));
    report(figure + QStringLiteral(".worst"), worst, QStringLiteral("ms"), QStringLiteral("< 50 ms"));
}

} // namespace

// Switching lessons in the lesson windows: the old lesson movie goes, the new
// one is made, loaded and painted.
LUMIKID_BENCH(lessonSwitch, "lesson-switch")
{
    StartedProgram program;
    Services &services = program.services();
    const struct {
        const char *menu, *command, *figure;
        void (*switchLesson)(LessonWindow &, int);
    } windows[] = {
        {"Tfrmywtd", "btnxcy", "lesson-switch.idioms", stepToNext},
        {"Tfrmywtd", "btnxgs", "lesson-switch.poems", stepToNext},
        {"Tfrmywtd", "btnxpy", "lesson-switch.pinyin", chooseOnBoard},
        {"Tfrmyygj", "btngwdyb", "lesson-switch.phonetic", chooseOnBoard},
    };
    for (const auto &w : windows) {
        LessonWindow *window = openFrom(services, w.menu, w.command);
        if (!window) {
            std::printf("%s: the window did not open\n", w.figure);
            continue;
        }
        timeSwitches(*window, QString::fromLatin1(w.figure), w.switchLesson);
        window->closeWindow();
    }
}
