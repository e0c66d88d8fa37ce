#include "Bench.h"

#include "Activity.h"

#include "WindowMakers.h"
#include "windows/AppWindow.h"
#include "windows/ModuleWindow.h"
#include "windows/Windows.h"
#include "menus/SectionMenu.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/SplashWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Where a module is opened: a command of a menu's movie.
struct Opening {
    QString menu;
    QString command;
    QString module;
};

// Every window a tile of the main menu or of a section menu opens, once each,
// from the first tile the table of activities lists for it; the menus
// themselves are measured by the start-up.
QList<Opening> moduleOpenings(Windows &windows)
{
    auto isMenu = [&](const QString &className) {
        return className == u"TfrmMain" || qobject_cast<SectionMenu *>(windows.find(className));
    };
    QList<Opening> openings;
    QStringList seen;
    for (const Activity &row : Activities()) {
        if (!isMenu(row.from) || isMenu(row.interfaceName) || seen.contains(row.interfaceName))
            continue;
        seen << row.interfaceName;
        openings.append({row.from, row.command, row.interfaceName});
    }
    return openings;
}

void sendTo(AppWindow *window, const QString &command)
{
    if (auto *module = qobject_cast<ModuleWindow *>(window))
        emit module->Flashbg->FSCommand(command, QString());
}

QString buildFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/..");
}

} // namespace

// In a process of its own: opens one module (by its number in the list)
// from its menu again and again, the way a child does.
LUMIKID_BENCH(openOneModule, "helper:open-module")
{
    ProgramOptions options;
    options.automation = true;  // boxes are answered, never shown
    QTemporaryDir data;
    options.dataDir = privateDataFolder(buildFolder(), data.path());
    Program program(buildFolder(), options, addWindowMakers);
    Services &services = program.services();
    SplashWindow splash(services);
    AppWindow *main = runStartup(services, splash);
    const QList<Opening> openings = moduleOpenings(services.windows);
    const int which = qEnvironmentVariableIntValue("LUMIKID_BENCH_MODULE");
    if (which >= openings.size()) {
        std::printf("none\n");
        return;
    }
    const Opening &opening = openings[which];
    std::vector<double> samples;
    for (int run = 0; run < 7; ++run) {
        AppWindow *menu = services.windows.find(opening.menu);
        if (menu != main)
            menu->showWindow();  // the section menu, as the main menu shows it
        waitForPaint(*menu, 5000);
        QElapsedTimer clock;
        clock.start();
        sendTo(menu, opening.command);
        AppWindow *module = services.windows.foreground();
        if (!module || module->className() != opening.module || !waitForPaint(*module, 5000)) {
            std::printf("%s did not open\n", qPrintable(opening.module));
            return;
        }
        samples.push_back(clock.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
        const double memory = peakMemoryMb();
        module->closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (run == 6) {
            const double worst = *std::max_element(samples.begin(), samples.end());
            std::printf("%s %s %.1f %.1f %.1f\n", qPrintable(opening.module), qPrintable(opening.menu + u' ' + opening.command),
                        median(samples), worst, memory);
        }
    }
}

// Every module that exists, opened from its menu: milliseconds from the
// command to the first painted frame (median and worst of seven), and the
// peak memory of a program with that module open.
LUMIKID_BENCH(moduleOpen, "module-open")
{
    std::vector<double> medians, worsts, memories;
    for (int which = 0;; ++which) {
        QProcess one;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LUMIKID_BENCH_MODULE"), QString::number(which));
        one.setProcessEnvironment(environment);
        one.start(QCoreApplication::applicationFilePath(), {QStringLiteral("helper:open-module")});
        one.waitForFinished(120000);
        const QString line = QString::fromUtf8(one.readAllStandardOutput()).trimmed().section(u'\n', -1);
        if (line == u"none" || line.isEmpty())
            break;
        const QStringList words = line.split(u' ');
        if (words.size() != 6) {
            std::printf("module-open: %s\n", qPrintable(line));
            continue;
        }
        std::printf("  %-16s from %-10s %-10s median %6.1f ms, worst %6.1f ms, peak %6.1f MB\n", qPrintable(words[0]),
                    qPrintable(words[1]), qPrintable(words[2]), words[3].toDouble(), words[4].toDouble(),
                    words[5].toDouble());
        medians.push_back(words[3].toDouble());
        worsts.push_back(words[4].toDouble());
        memories.push_back(words[5].toDouble());
    }
    if (medians.empty()) {
        std::printf("module-open: no module windows yet\n");
        return;
    }
    report(QStringLiteral("module-open.median-of-medians"), median(medians), QStringLiteral("ms"), QStringLiteral("< 100 ms"));
    report(QStringLiteral("module-open.slowest-median"), *std::max_element(medians.begin(), medians.end()),
           QStringLiteral("ms"), QStringLiteral("< 100 ms"));
    report(QStringLiteral("module-open.worst"), *std::max_element(worsts.begin(), worsts.end()), QStringLiteral("ms"),
           QStringLiteral("< 250 ms"));
    report(QStringLiteral("module-open.peak-memory"), *std::max_element(memories.begin(), memories.end()),
           QStringLiteral("MB"), QStringLiteral("< 150 MB"));
}
