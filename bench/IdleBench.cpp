#include "Bench.h"

#include "media/IdleWatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>

namespace {

// How long the program is watched once its movies have come to rest.
constexpr int MeasuredSeconds = 60;
// From the last input (start-up) until the movies rest, and a margin.
constexpr int SettleMs = IdleWatch::kRestAfterMs + 2000;

struct ProcessUse {
    double cpuSeconds = 0;  // user and system time so far
    double residentMb = 0;
};

ProcessUse useOf(qint64 pid)
{
    ProcessUse use;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // The fields after the command name, which may hold spaces.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            use.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                use.residentMb = line.mid(6).simplified().split(' ').value(0).toDouble() / 1024;
        }
    }
    return use;
}

void waitSeconds(double seconds)
{
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
}

// Starts the program under automation with a Data folder of its own, walks
// it to the place with the commands, lets it settle and watches it alone
// for a minute: the share of a core it takes while resting, and how its
// resident memory moves.
void watchIdle(const QString &place, const QStringList &commands, int settleMs = SettleMs)
{
    QTemporaryDir dir;
    const QString programDir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QFileInfo(programDir + QStringLiteral("/lumikid")).canonicalFilePath(),
                  {QStringLiteral("--automation"), QStringLiteral("--data"), privateDataFolder(programDir, dir.path())});
    QByteArray answers;
    while (!answers.contains("ready") && program.waitForReadyRead(30000))
        answers += program.readAllStandardOutput();
    for (const QString &command : commands) {
        program.write(command.toUtf8() + '\n');
        answers.clear();
        while (!answers.contains("\nok\n") && !answers.startsWith("ok\n") && !answers.contains("error")
               && program.waitForReadyRead(30000))
            answers += program.readAllStandardOutput();
    }
    const qint64 pid = program.processId();
    const ProcessUse started = useOf(pid);
    waitSeconds(settleMs / 1000.0);
    const ProcessUse settled = useOf(pid);
    std::vector<double> resident;
    for (int second = 0; second < MeasuredSeconds; ++second) {
        waitSeconds(1);
        resident.push_back(useOf(pid).residentMb);
    }
    const ProcessUse end = useOf(pid);
    program.write("quit\n");
    program.closeWriteChannel();
    if (!program.waitForFinished(10000))
        program.kill();

    const QString figure = QStringLiteral("idle.") + place;
    report(figure + QStringLiteral(".cpu-at-rest"), 100 * (end.cpuSeconds - settled.cpuSeconds) / MeasuredSeconds,
           QStringLiteral("% of a core"), QStringLiteral("< 1 %"));
    report(figure + QStringLiteral(".cpu-before-rest"),
           100 * (settled.cpuSeconds - started.cpuSeconds) / (settleMs / 1000.0), QStringLiteral("% of a core"),
           QStringLiteral("none, the animations and voices of the first seconds"));
    report(figure + QStringLiteral(".memory-growth-at-rest"), end.residentMb - settled.residentMb,
           QStringLiteral("MB"), QStringLiteral("none"));
    report(figure + QStringLiteral(".memory-spread-at-rest"),
           *std::max_element(resident.begin(), resident.end()) - *std::min_element(resident.begin(), resident.end()),
           QStringLiteral("MB"), QStringLiteral("none"));
    report(figure + QStringLiteral(".memory"), end.residentMb, QStringLiteral("MB"), QStringLiteral("reference"));
}

} // namespace

// Run by hand, each a minute and more; under Xvfb like the program itself:
// xvfb-run -a -s "-screen 0 1280x800x24" build/bench/lumikid-bench idle-main-menu
LUMIKID_BENCH(idleMainMenu, "idle-main-menu")
{
    watchIdle(QStringLiteral("main-menu"), {});
}

LUMIKID_BENCH(idleSectionMenu, "idle-section-menu")
{
    watchIdle(QStringLiteral("section-menu"), {QStringLiteral("command btnYWTD")});
}

// The idioms lesson, opened from its menu, watched once its first lesson
// has been read to its end (its six voices take about 45 s).
LUMIKID_BENCH(idleLesson, "idle-lesson-ended")
{
    watchIdle(QStringLiteral("lesson-ended"), {QStringLiteral("command btnYWTD"), QStringLiteral("command btnxcy")},
              60000);
}
