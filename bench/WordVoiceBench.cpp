#include "Bench.h"
#include "StartedProgram.h"

#include "windows/AppState.h"
#include "windows/Windows.h"
#include "media/SoundEngine.h"
#include "english/WordMemorizingWindow.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace {

WordMemorizingWindow *openMemorizing(Services &services)
{
    auto *menu = qobject_cast<ModuleWindow *>(services.windows.find(QStringLiteral("Tfrmyygj")));
    if (!menu)
        return nullptr;
    menu->showWindow();
    emit menu->Flashbg->FSCommand(QStringLiteral("btnkljdc"), QString());
    return qobject_cast<WordMemorizingWindow *>(services.windows.foreground());
}

// The meaning's tick, then the tick that brings the next word; the time from
// that tick to the mixer's first sample of the word's voice, through the
// output device as the child hears it.
double nextWordVoiceMs(WordMemorizingWindow &window, Services &services)
{
    window.Timer4.fire();  // the meaning
    QElapsedTimer clock;
    clock.start();
    window.Timer4.fire();  // the next word
    const SoundHandle voice = services.state.VoiceChannel;
    if (voice == 0)
        return -1;
    while (services.sound.position(voice) <= 0) {
        if (clock.elapsed() > 1000)
            return -1;
        QThread::usleep(100);
    }
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

// Memorizing with auto-play: the next word's voice after its timer.
LUMIKID_BENCH(wordVoice, "word-voice")
{
    StartedProgram program;
    Services &services = program.services();
    WordMemorizingWindow *window = openMemorizing(services);
    if (!window || window->wordCount() < 2) {
        std::printf("word-voice: memorizing did not open with a word book\n");
        return;
    }
    emit window->Flashbg->FSCommand(QStringLiteral("btnauto"), QStringLiteral("1"));
    std::vector<double> samples;
    for (int run = 0; run < 15 && window->currentIndex() + 1 < window->wordCount(); ++run) {
        QThread::usleep(7000 + 1300 * (run % 11));  // meet the device's period at all phases
        const double ms = nextWordVoiceMs(*window, services);
        if (ms < 0) {
            std::printf("word-voice: a word's voice never started\n");
            return;
        }
        samples.push_back(ms);
    }
    const double worst = *std::max_element(samples.begin(), samples.end());
    report(QStringLiteral("word-voice.median"), median(samples), QStringLiteral("ms"), QStringLiteral("< 30 ms"));
    report(QStringLiteral("word-voice.worst"), worst, QStringLiteral("ms"), QStringLiteral("< 30 ms"));
    window->closeWindow();
}
