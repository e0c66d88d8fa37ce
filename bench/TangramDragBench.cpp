/*
 * Drives a tangram piece with synthetic mouse events and times each move together with the frame
 * it causes. The movie is loaded from the built pack into a 1280 x 800 window. The piece is found
 * by object name in the Quick item tree. After a press at its centre, 240 moves follow a looping
 * path, each timed until grabFramebuffer returns. Median and 95th percentile are reported.
 */
#include "Bench.h"

#include "media/MovieEngine.h"
#include "media/MovieSurface.h"
#include "media/MovieView.h"
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Depth-first, parent before children: returns the first item with that name, or null.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace

// The tangram of the built pack at 1280 x 800 in the software renderer: a
// large piece dragged round the board, one pointer move and one rendered
// frame at a time. Milliseconds per frame, median and 95th percentile.
LUMIKID_BENCH(tangramDrag, "tangram-drag")
{
    DataFolder data(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    MovieEngine engine(data);
    MovieViewFactory factory(engine);
    QWidget window;
    window.resize(1280, 800);
    Movie *movie = factory.create(&window);
    movie->setBounds(0, 0, 1280, 800);
    window.show();
    // The path is written with backslashes and left to DataFolder to resolve.
    movie->PutMovie(data.resolve(QStringLiteral("Data\\systxt\\QQB.dat")));
    // Lets the window show and the movie load before its items are looked up.
    QCoreApplication::processEvents();
    auto *view = static_cast<MovieView *>(movie);
    auto *surface = movie->findChild<MovieSurface *>();
    // The piece is sought only when both the surface and a root item exist; a missing one leads to
    // the message below.
    QQuickItem *piece = surface && view->rootItem() ? findItem(view->rootItem(), QStringLiteral("piece0")) : nullptr;
    if (!piece) {
        std::printf("tangram-drag: no tangram in %s\n", qPrintable(data.resolve(QStringLiteral("Data\\systxt\\QQB.dat"))));
        return;
    }
    // Renders one frame before the timed loop, so the first timed move does not pay for the first
    // drawing.
    surface->grabFramebuffer();
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, surface->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &event);
    };
    // Centre of the piece in scene coordinates, where the drag begins.
    const QPointF start = piece->mapToScene(QPointF(piece->width() / 2, piece->height() / 2));
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    std::vector<double> frames;
    for (int step = 1; step <= 240; ++step) {
        // 120 steps make one turn, so the 240 steps loop twice. At step 30 the angle is pi/2: x =
        // 75 + 120 = 195, y = 90. At step 60 it is pi: x = 150, y = 180.
        const double angle = step * 2 * M_PI / 120;
        const QPointF at = start + QPointF(step * 2.5 + 120 * std::sin(angle), 90 * (1 - std::cos(angle)));
        QElapsedTimer clock;
        clock.start();
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // The grab renders the scene the move changed, so the time covers event handling and
        // drawing.
        surface->grabFramebuffer();  // the frame the move asks for
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    send(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    report(QStringLiteral("tangram-drag.frame-median"), median(frames), QStringLiteral("ms"), QStringLiteral("< 16.7 ms"));
    // With 240 sorted frames the index is 240 * 95 / 100 = 228, the 229th smallest.
    report(QStringLiteral("tangram-drag.frame-p95"), sorted[sorted.size() * 95 / 100], QStringLiteral("ms"),
           QStringLiteral("< 16.7 ms"));
    report(QStringLiteral("tangram-drag.moved"), piece->x(), QStringLiteral("px"), QStringLiteral("> 0: the piece followed"));
}
