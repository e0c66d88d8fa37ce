#include "Bench.h"
#include "StartedProgram.h"

#include "app/ModuleWindow.h"
#include "app/Windows.h"
#include "common/LessonWindow.h"

#include <QElapsedTimer>
#include <QQuickWidget>
#include <algorithm>
#include <cstdio>

namespace {

// Milliseconds from the board's "Listindex" to the new lesson painted, over
// every lesson of the window in turn, median and worst.
void timeSwitches(LessonWindow &window, const QString &figure)
{
    std::vector<double> samples;
    for (int run = 0; run < window.lessonCount() * 2; ++run) {
        const int index = (run * 7 + 1) % window.lessonCount();
        QElapsedTimer clock;
        clock.start();
        window.Flashbg->SetVariable(QStringLiteral("iListIndex"), QString::number(index));
        emit window.Flashbg->FSCommand(QStringLiteral("Listindex"), QString());
        Movie *lesson = window.itemMovie();
        auto *view = lesson ? lesson->findChild<QQuickWidget *>() : nullptr;
        if (!view || !waitForPaint(*view, 1000)) {
            std::printf("%s: lesson %d did not paint\n", qPrintable(figure), index + 1);
            return;
        }
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double worst = *std::max_element(samples.begin(), samples.end());
    report(figure + QStringLiteral(".median"), median(samples), QStringLiteral("ms"), QStringLiteral("< 50 ms"));
    report(figure + QStringLiteral(".worst"), worst, QStringLiteral("ms"), QStringLiteral("< 50 ms"));
}

} // namespace

// The pinyin and phonetic-symbol lessons, opened from their menus: the
// board's navigation chooses a lesson, which is on screen this soon.
LUMIKID_BENCH(lessonSwitch, "lesson-switch")
{
    StartedProgram program;
    Services &services = program.services();
    const struct {
        const char *menu, *command, *figure;
    } windows[] = {{"Tfrmywtd", "btnxpy", "lesson-switch.pinyin"}, {"Tfrmyygj", "btngwdyb", "lesson-switch.phonetic"}};
    for (const auto &w : windows) {
        auto *menu = qobject_cast<ModuleWindow *>(services.windows.find(QString::fromLatin1(w.menu)));
        if (!menu) {
            std::printf("%s: no menu %s\n", w.figure, w.menu);
            continue;
        }
        menu->showWindow();
        emit menu->Flashbg->FSCommand(QString::fromLatin1(w.command), QString());
        auto *lessons = qobject_cast<LessonWindow *>(services.windows.foreground());
        if (!lessons || lessons->lessonCount() == 0) {
            std::printf("%s: no lessons\n", w.figure);
            continue;
        }
        timeSwitches(*lessons, QString::fromLatin1(w.figure));
        lessons->closeWindow();
    }
}
