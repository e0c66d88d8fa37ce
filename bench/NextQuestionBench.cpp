#include "Bench.h"
#include "StartedProgram.h"

#include "windows/ModuleWindow.h"
#include "windows/Windows.h"
#include "media/MovieSurface.h"
#include "maths/NumberLearningWindow.h"
#include "maths/ArithmeticDrillWindow.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// The movie's own view paints with each new question.
bool waitForMoviePaint(Movie &movie)
{
    auto *view = movie.findChild<MovieSurface *>();
    return view && waitForPaint(*view, 1000);
}

// Milliseconds from the question timer's tick to the movie painted with the
// new question, median of fifteen.
template <typename Ask>
double timeQuestions(ModuleWindow &window, Ask ask)
{
    std::vector<double> samples;
    for (int run = 0; run < 15; ++run) {
        waitForMoviePaint(*window.Flashbg);
        QElapsedTimer clock;
        clock.start();
        ask();
        if (!waitForMoviePaint(*window.Flashbg))
            return -1;
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(samples);
}

} // namespace

// The maths practices of the pack, opened from the maths menu: the next
// question on screen after the timer that brings it.
LUMIKID_BENCH(nextQuestion, "next-question")
{
    StartedProgram program;
    Services &services = program.services();
    auto *menu = qobject_cast<ModuleWindow *>(services.windows.find(QStringLiteral("Tfrmsxly")));
    if (!menu) {
        std::printf("next-question: no maths menu\n");
        return;
    }
    menu->showWindow();

    emit menu->Flashbg->FSCommand(QStringLiteral("btnsdys"), QString());
    if (auto *drill = qobject_cast<ArithmeticDrillWindow *>(services.windows.foreground())) {
        drill->FlashbgFSCommand(QStringLiteral("btn_fanwei"), QStringLiteral("加减乘除,100"));
        const double ms = timeQuestions(*drill, [drill] {
            drill->tim_chuti.start();
            drill->tim_chuti.fire();
        });
        report(QStringLiteral("next-question.arithmetic-drill"), ms, QStringLiteral("ms"), QStringLiteral("< 30 ms"));
        drill->closeWindow();
    }
    menu->showWindow();
    emit menu->Flashbg->FSCommand(QStringLiteral("btnsdxx"), QString());
    if (auto *learning = qobject_cast<NumberLearningWindow *>(services.windows.foreground())) {
        learning->AskNumberQuestion(NumberLearningWindow::CountingWithin10);
        const double ms = timeQuestions(*learning, [learning] {
            learning->tim_xueshuzi.start();
            learning->tim_xueshuzi.fire();
        });
        report(QStringLiteral("next-question.number-learning"), ms, QStringLiteral("ms"), QStringLiteral("< 30 ms"));
        learning->closeWindow();
    }
}
