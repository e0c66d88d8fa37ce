#include "Bench.h"

#include "WindowMakers.h"
#include "windows/Windows.h"
#include "shell/Program.h"
#include "english/FallingLetter.h"
#include "english/TypingWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double percentile(std::vector<double> samples, double part)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[std::min(samples.size() - 1, size_t(samples.size() * part))];
}

// Paints what changed in the window now, as the event loop would next.
void paintNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// A letter in view that a child would type, or none.
QChar letterInView(const TypingWindow &window)
{
    for (const FallingLetter *label : window.lbl)
        if (label->y() > HittableTop && !label->text().isEmpty())
            return label->text().at(0);
    return {};
}

// Counts the paintings of the play area, to show that each frame painted.
struct PaintCount : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Typing practice at its fastest level on a full-HD screen, with the child
// knocking down a letter every 100 ms so that the hit effects keep playing,
// for ten seconds of real time in the software renderer. A frame is one fall
// tick and the painting of what it moved; a key's effect is the key handled
// and painted.
LUMIKID_BENCH(typingFrame, "typing-frame")
{
    ProgramOptions options;
    options.automation = true;  // boxes are answered, never shown
    Program program(QCoreApplication::applicationDirPath() + QStringLiteral("/.."), options, addWindowMakers);
    Services &services = program.services();
    auto *typing = qobject_cast<TypingWindow *>(services.windows.createNew(QStringLiteral("TfrmABCKeyboard")));
    if (!typing) {
        std::printf("typing-frame: no typing window\n");
        return;
    }
    typing->showWindow();
    typing->setGeometry(0, 0, 1920, 1080);
    typing->cmb_timer->setCurrentIndex(0);  // no time limit: no box in the middle
    typing->rb3->click();

    std::vector<double> frames, keys;
    PaintCount paints;
    typing->pnlabc->installEventFilter(&paints);
    int framesPainted = 0;
    const auto tick = typing->Timer1.onTick;
    typing->Timer1.onTick = [&] {
        QElapsedTimer frame;
        frame.start();
        tick();
        const int before = paints.count;
        paintNow();
        frames.push_back(frame.nsecsElapsed() / 1e6);
        framesPainted += paints.count > before;
    };
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        const QChar letter = letterInView(*typing);
        if (letter.isNull())
            return;
        QWidget *focused = typing->focusWidget() ? typing->focusWidget() : typing;
        QElapsedTimer key;
        key.start();
        QKeyEvent press(QEvent::KeyPress, letter.unicode(), Qt::NoModifier, QString(letter).toLower());
        QApplication::sendEvent(focused, &press);
        paintNow();
        keys.push_back(key.nsecsElapsed() / 1e6);
    });
    typist.start(100);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const double load = (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    typist.stop();
    typing->Timer1.stop();

    std::printf("  %zu frames at %d ms a tick (%d painted within the frame), %zu keys, %d letters hit\n", frames.size(),
                typing->Timer1.interval(), framesPainted, keys.size(), typing->counters().right);
    report(QStringLiteral("typing-frame.median"), median(frames), QStringLiteral("ms"), QStringLiteral("< 16 ms"));
    report(QStringLiteral("typing-frame.p99"), percentile(frames, 0.99), QStringLiteral("ms"), QStringLiteral("< 16 ms"));
    report(QStringLiteral("typing-frame.worst"), percentile(frames, 1), QStringLiteral("ms"), QStringLiteral("< 16 ms"));
    report(QStringLiteral("typing-key.median"), median(keys), QStringLiteral("ms"), QStringLiteral("< 16 ms (within one frame)"));
    report(QStringLiteral("typing-key.worst"), percentile(keys, 1), QStringLiteral("ms"),
           QStringLiteral("< 16 ms (within one frame)"));
    report(QStringLiteral("typing-frame.cpu"), load * 100, QStringLiteral("% of a core"), QStringLiteral("< 50 %"));
}
