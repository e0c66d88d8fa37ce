#include "Bench.h"

#include "WindowMakers.h"
#include "windows/Windows.h"
#include "creative/JigsawPiece.h"
#include "creative/JigsawWindow.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/SplashWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

void sendMouse(QWidget &to, QEvent::Type type, QPoint inWindow, Qt::MouseButtons buttons)
{
    const QPointF local = to.mapFrom(to.window(), QPointF(inWindow));
    QMouseEvent event(type, local, QPointF(inWindow), to.mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &event);
}

} // namespace

// The jigsaw of the built pack, as the program shows it: the last level's
// picture cut into 20 pieces (milliseconds, median of 30), and a piece
// dragged round the board, one pointer move and one repainted window at a
// time (milliseconds per frame in the software renderer).
LUMIKID_BENCH(jigsaw, "jigsaw")
{
    ProgramOptions options;
    options.automation = true;  // boxes are answered, never shown
    Program program(QCoreApplication::applicationDirPath() + QStringLiteral("/.."), options, addWindowMakers);
    Services &services = program.services();
    SplashWindow splash(services);
    runStartup(services, splash);
    auto *jigsaw = qobject_cast<JigsawWindow *>(services.windows.createNew(QStringLiteral("Tfrmptx")));
    if (!jigsaw) {
        std::printf("jigsaw: no jigsaw window\n");
        return;
    }
    jigsaw->showWindow();
    emit jigsaw->Flashbg->FSCommand(QStringLiteral("btnbegin"), QString());
    QCoreApplication::processEvents();

    std::vector<double> cuts;
    for (int run = 0; run < 30; ++run) {
        QElapsedTimer clock;
        clock.start();
        jigsaw->CutPicture({4, 5});
        cuts.push_back(clock.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("jigsaw.cut-20-pieces"), median(cuts), QStringLiteral("ms"), QStringLiteral("< 30 ms"));

    jigsaw->repaint();
    JigsawPiece *piece = jigsaw->pieces[0];
    const QPoint start = piece->geometry().center();
    const QPoint from = piece->pos();
    sendMouse(*piece, QEvent::MouseButtonPress, start, Qt::LeftButton);
    std::vector<double> frames;
    for (int step = 1; step <= 240; ++step) {
        const double angle = step * 2 * M_PI / 120;
        const QPoint at = start + QPoint(int(step * 1.5 + 100 * std::sin(angle)), int(80 * (1 - std::cos(angle))));
        QElapsedTimer clock;
        clock.start();
        sendMouse(*piece, QEvent::MouseMove, at, Qt::LeftButton);
        jigsaw->repaint();  // the frame the move asks for, the whole window
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    const QPoint moved = piece->pos();
    sendMouse(*piece, QEvent::MouseButtonRelease, start, Qt::NoButton);
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    report(QStringLiteral("jigsaw.drag-frame-median"), median(frames), QStringLiteral("ms"), QStringLiteral("< 16 ms"));
    report(QStringLiteral("jigsaw.drag-frame-p95"), sorted[sorted.size() * 95 / 100], QStringLiteral("ms"),
           QStringLiteral("< 16 ms"));
    report(QStringLiteral("jigsaw.piece-followed"), (moved - from).manhattanLength(), QStringLiteral("px"),
           QStringLiteral("> 0"));
}
