/*
 * Times start-up by running child processes, so each run starts cold. Each of the five runs starts
 * this bench as a bare Qt window, then the built program, and stops the clock when either prints
 * its first line. The empty window prints "painted" on its first paint and quits. The program's
 * line may also carry a peak memory in KB.
 */
#include "Bench.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <cstdio>

namespace {

struct Painted {
    double seconds = 0;
    double peakMemoryMb = 0;
};

// Wall time from starting the program until it says "painted [peak KB]".
Painted untilPainted(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    // Reads until a whole line has come or 30 s pass without output; the clock stops here, not at
    // the process's exit.
    while (!output.contains('\n') && process.waitForReadyRead(30000))
        output += process.readAllStandardOutput();
    Painted painted{clock.nsecsElapsed() / 1e9, 0};
    process.waitForFinished(30000);
    // simplified() drops the newline, so "painted 51200" splits into two words and gives 50 MB; a
    // bare "painted" leaves the memory at 0.
    const QList<QByteArray> words = output.simplified().split(' ');
    if (words.size() > 1)
        painted.peakMemoryMb = words[1].toDouble() / 1024;
    return painted;
}

QString lumikidProgram()
{
    // canonicalFilePath resolves the ".." and is empty when no such file exists.
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../lumikid")).canonicalFilePath();
}

} // namespace

// The reference: an empty Qt Widgets program showing one window.
LUMIKID_BENCH(emptyWindow, "helper:empty-window")
{
    QWidget window;
    window.resize(854, 480);
    struct Probe : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                std::printf("painted\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
            // Returning false lets the paint reach the window.
            return false;
        }
    } probe;
    window.installEventFilter(&probe);
    window.show();
    QApplication::exec();
}

// Start-up to the main menu painted, with every long-lived window made.
LUMIKID_BENCH(startup, "startup")
{
    std::vector<double> program, empty, memory;
    // The reference and the program take turns, so both see the same machine load.
    for (int run = 0; run < 5; ++run) {
        empty.push_back(untilPainted(QCoreApplication::applicationFilePath(), {"helper:empty-window"}).seconds);
        const Painted painted = untilPainted(lumikidProgram(), {"--exit-when-painted"});
        program.push_back(painted.seconds);
        memory.push_back(painted.peakMemoryMb);
    }
    const double lumikid = median(program), reference = median(empty);
    report(QStringLiteral("startup.main-menu-painted"), lumikid, QStringLiteral("s"), QStringLiteral("< 0.5 s"));
    report(QStringLiteral("startup.empty-qt-window"), reference, QStringLiteral("s"), QStringLiteral("reference"));
    // Dividing by the empty window's time leaves the program's own cost, less what the machine
    // adds to any Qt start.
    report(QStringLiteral("startup.ratio-to-empty-window"), lumikid / reference, QStringLiteral("x"),
           QStringLiteral("as low as it goes"));
    report(QStringLiteral("startup.peak-memory"), median(memory), QStringLiteral("MB"), QStringLiteral("< 120 MB"));
}
