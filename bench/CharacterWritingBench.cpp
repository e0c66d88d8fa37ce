#include "Bench.h"
#include "StartedProgram.h"

#include "windows/ModuleWindow.h"
#include "windows/Windows.h"
#include "chinese/CharactersWindow.h"
#include "media/MovieView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <cstdio>

namespace {

// Turns the event loop until done() holds or the limit has passed.
template <typename Done>
bool waitFor(Done done, int limitMs)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return done();
}

} // namespace

// The character window of the pack, opened from the Chinese menu: a click
// on the character that has been written, and the milliseconds until the
// brush has moved on its first stroke again (median of seven).
LUMIKID_BENCH(characterWriting, "character-writing")
{
    StartedProgram program;
    Services &services = program.services();
    AppWindow *menu = services.windows.find(QStringLiteral("Tfrmywtd"));
    auto *characters = qobject_cast<CharactersWindow *>(services.windows.find(QStringLiteral("Tfrmxhz")));
    if (!menu || !characters) {
        std::printf("character-writing: no character window\n");
        return;
    }
    menu->showWindow();
    emit static_cast<ModuleWindow *>(menu)->Flashbg->FSCommand(QStringLiteral("btnxhz"), QString());
    auto *movie = qobject_cast<MovieView *>(characters->FlashPlay_Main);
    QQuickItem *root = movie ? movie->rootItem() : nullptr;
    if (!root || root->property("strokeCount").toInt() == 0) {
        std::printf("character-writing: the character movie has no strokes (is the pack built?)\n");
        return;
    }
    std::vector<double> samples;
    for (int run = 0; run < 7; ++run) {
        if (!waitFor([&] { return root->property("finished").toBool(); }, 20000)) {
            std::printf("character-writing: the character was not written in 20 s\n");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        emit movie->leftPressed();
        if (!waitFor([&] { return root->property("strokeProgress").toDouble() > 0; }, 2000)) {
            std::printf("character-writing: the click did not start the writing\n");
            return;
        }
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("character-writing.click-to-first-stroke"), median(samples), QStringLiteral("ms"),
           QStringLiteral("< 50 ms"));
}
