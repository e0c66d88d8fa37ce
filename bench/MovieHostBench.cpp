/*
 * Times the making of twenty-five windows, each hosting a movie from one small document written to
 * a temporary folder, once hidden and once shown. createMovieWindows writes the document, builds
 * an engine over a data folder of that folder and a view factory over the engine, then gives each
 * window a movie that loads the file, gets a title and is called at frame zero. It reports the
 * seconds taken and the peak memory.
 */
#include "Bench.h"

#include "platform/DataFolder.h"
#include "media/MovieEngine.h"
#include "media/MovieView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

// The document shows the "title" variable and answers each frame call by setting "shown" to that
// frame's number.
const char *smallMovie = R"(import QtQuick
Rectangle {
    color: "#8fd3ff"
    Rectangle { x: 40; y: 40; width: 120; height: 120; radius: 24; color: "#ffcc33" }
    Text { anchors.centerIn: parent; text: movie.get("title"); font.pixelSize: 32 }
    Connections { target: movie; function onFrameCalled(target, frame) { movie.setVar("shown", String(frame)) } }
}
)";

// Twenty-five windows, each with a movie area holding a small document:
// the shape of start-up, where every long-lived window hosts its movie.
// Shown, each window also paints into its own backing store.
void createMovieWindows(const QString &figure, bool show)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/small.dll");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(smallMovie);
    file.close();

    DataFolder data(dir.path());
    MovieEngine engine(data);
    MovieViewFactory factory(engine);
    std::vector<std::unique_ptr<QWidget>> windows;

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 25; ++i) {
        auto window = std::make_unique<QWidget>();
        window->resize(854, 480);
        Movie *movie = factory.create(window.get());
        movie->setBounds(0, 0, 854, 480);
        movie->PutMovie(path);
        movie->SetVariable(QStringLiteral("title"), QStringLiteral("窗口 %1").arg(i));
        movie->TCallFrame(QStringLiteral("_root"), 0);
        if (show)
            window->show();
        windows.push_back(std::move(window));
    }
    // Handling pending events once keeps queued work, such as the paints of shown windows, inside
    // the timed span.
    QApplication::processEvents();
    const double seconds = clock.nsecsElapsed() / 1e9;
    report(figure + QStringLiteral(".create-25"), seconds, QStringLiteral("s"), QStringLiteral("< 0.5 s"));
    // Peak memory is read while all twenty-five windows still exist, since the vector frees them
    // only on return.
    report(figure + QStringLiteral(".peak-memory"), peakMemoryMb(), QStringLiteral("MB"), QStringLiteral("< 120 MB"));
}

} // namespace

LUMIKID_BENCH(movieWindowsHidden, "movie-windows")
{
    createMovieWindows(QStringLiteral("movie-windows"), false);
}

// Differs from the hidden figure only by each window also painting into its backing store.
LUMIKID_BENCH(movieWindowsShown, "movie-windows-shown")
{
    createMovieWindows(QStringLiteral("movie-windows-shown"), true);
}
