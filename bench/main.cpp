/*
 * Holds the bench's shared helpers and its entry point. Figures register through BenchRegistration
 * into one list. main either runs every listed figure, each in a child process, or runs the named
 * ones here under a QApplication. median and report turn samples into printed lines.
 * privateDataFolder and waitForPaint serve figures that start the program or wait for a window to
 * draw.
 */
#include "Bench.h"

#include "media/MovieEngine.h"
#include "shell/PaintedWithin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

std::vector<BenchFigure> &benchFigures()
{
    // A function-local static is built on first use, so registrations made during other files'
    // static initialization find it ready.
    static std::vector<BenchFigure> figures;
    return figures;
}

BenchRegistration::BenchRegistration(const char *name, std::function<void()> run)
{
    benchFigures().push_back({name, std::move(run)});
}

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MB.
    return usage.ru_maxrss / 1024.0;
}

// Mirrors the pack's Data folder with symbolic links to every entry except self. self is a real
// empty folder, so what the program writes there stays in dir.
QString privateDataFolder(const QString &programDir, const QString &dir)
{
    const QString data = dir + QStringLiteral("/Data");
    QDir().mkpath(data + QStringLiteral("/self"));
    const QDir pack(programDir + QStringLiteral("/Data"));
    for (const QFileInfo &entry : pack.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() != u"self")
            QFile::link(entry.absoluteFilePath(), data + u'/' + entry.fileName());
    }
    return data;
}

bool waitForPaint(QWidget &widget, int limitMs)
{
    struct Probe : QObject {
        explicit Probe(QWidget &widget) : widget_(widget) {}
        bool painted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Once set, painted stays true for any later event.
            painted = painted || PaintedWithin(widget_, watched, event);
            return false;
        }
        QWidget &widget_;
    } probe(widget);
    // Installed on the application, so paints of child widgets pass through it too.
    qApp->installEventFilter(&probe);
    QElapsedTimer limit;
    limit.start();
    while (!probe.painted && limit.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    qApp->removeEventFilter(&probe);
    return probe.painted;
}

double median(std::vector<double> &samples)
{
    std::sort(samples.begin(), samples.end());
    // Sorts the caller's vector in place. With an even count it takes the upper middle: 4 samples
    // give index 2, the third smallest. Empty gives 0.
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

void report(const QString &figure, double value, const QString &unit, const QString &goal)
{
    std::printf("%s: %.3f %s (goal: %s)\n", qPrintable(figure), value, qPrintable(unit), qPrintable(goal));
    std::fflush(stdout);
}

// lumikid-bench            every figure, each in its own process
// lumikid-bench NAME...    those figures, in this process
int main(int argc, char **argv)
{
    // Without a display, Qt renders offscreen; a platform or display already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // With no arguments, each figure runs in a fresh copy of this binary with output forwarded;
    // the exit code is 1 if any child failed.
    if (argc == 1) {
        int failures = 0;
        for (const BenchFigure &figure : benchFigures()) {
            if (QByteArray(figure.name).startsWith("helper:"))
                continue;  // run by other figures
            std::printf("== %s\n", figure.name);
            std::fflush(stdout);
            QProcess one;
            one.setProcessChannelMode(QProcess::ForwardedChannels);
            one.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(figure.name)});
            one.waitForFinished(-1);
            failures += one.exitCode() != 0;
        }
        return failures ? 1 : 0;
    }
    // Called before QApplication exists.
    MovieEngine::prepareGraphics();
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        auto figure = std::find_if(benchFigures().begin(), benchFigures().end(),
                                   [&](const BenchFigure &f) { return qstrcmp(f.name, argv[i]) == 0; });
        if (figure == benchFigures().end()) {
            std::fprintf(stderr, "no figure named %s\n", argv[i]);
            // Figures named earlier on the command line have already run.
            return 2;
        }
        figure->run();
    }
    return 0;
}
