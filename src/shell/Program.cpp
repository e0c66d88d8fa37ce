/*
 * Parses the command line and builds the program's services. Options choose a virtual or real
 * clock and scripted or real dialogs, and the sound and movie engines are wired to that clock.
 * Members are built in their declaration order, with services_ last so that it can bind to all the
 * others. run then either runs the tour or the normal start-up, optionally adding the first-paint
 * probe or stdin automation, before entering the Qt event loop.
 */
#include "shell/Program.h"

#include "shell/Automation.h"
#include "shell/PaintedWithin.h"
#include "shell/Startup.h"
#include "shell/SplashWindow.h"
#include "shell/Tour.h"
#include "platform/Log.h"
#include "platform/SettingsLocation.h"

#include <QApplication>
#include <cstdio>
#include <sys/resource.h>

ProgramOptions parseProgramOptions(const QStringList &arguments)
{
    ProgramOptions options;
    // Index 0, the program name, is skipped. Unknown arguments are ignored, and so is --tour or
    // --data given last without a value. A repeated option overrides the earlier one.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--tour" && i + 1 < arguments.size())
            options.tourDir = arguments[++i];
        else if (argument == u"--automation")
            options.automation = true;
        else if (argument == u"--virtual-clock")
            options.virtualClock = true;
        else if (argument == u"--exit-when-painted")
            options.exitWhenPainted = true;
        else if (argument == u"--data" && i + 1 < arguments.size())
            options.dataDir = arguments[++i];
    }
    return options;
}

namespace {

std::unique_ptr<Clock> makeClock(const ProgramOptions &options)
{
    if (options.virtualClock)
        return std::make_unique<VirtualClock>();
    return std::make_unique<RealClock>();
}

// Nothing may wait on a person in the tour or under automation.
std::unique_ptr<Dialogs> makeDialogs(const ProgramOptions &options)
{
    // Under --automation or --tour, ScriptedDialogs is used. run relies on this when it
    // static_casts dialogs_ for Automation.
    if (options.automation || !options.tourDir.isEmpty())
        return std::make_unique<ScriptedDialogs>();
    return std::make_unique<QtDialogs>();
}

// For measuring start-up: prints "painted" once the window or anything in
// it has painted, then leaves.
void exitWhenPainted(QWidget &window)
{
    struct Probe : QObject {
        explicit Probe(QWidget &window) : window_(window) {}
        // The filter is installed on the application, so it sees every object's events. On the
        // first paint inside the window it removes itself and queues the report, so the paint
        // finishes before the program exits. On Linux ru_maxrss is the peak resident size in
        // kilobytes.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (PaintedWithin(window_, watched, event)) {
                qApp->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        rusage usage{};
                        getrusage(RUSAGE_SELF, &usage);
                        std::printf("painted %ld\n", usage.ru_maxrss);
                        std::fflush(stdout);
                        QCoreApplication::exit(0);
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }
        QWidget &window_;
    };
    qApp->installEventFilter(new Probe(window));
    // update schedules a paint, so the probe fires even if the window painted before the filter
    // was installed.
    window.update();
}

} // namespace

// Without --data, the data folder comes from DataFolder::ofProgram(programDir). Otherwise the
// given directory is used.
Program::Program(const QString &programDir, const ProgramOptions &options, void (*addWindows)(Windows &))
    : options_(options), clock_(makeClock(options)), dialogs_(makeDialogs(options)),
      data_(options.dataDir.isEmpty() ? DataFolder::ofProgram(programDir) : DataFolder(programDir, options.dataDir)),
      engine_(data_), movies_(engine_), settings_(settingsFilePath(data_)),
      services_{screen_, *clock_, *dialogs_, random_, movies_, sound_, data_, shell_, state_, settings_, windows_}
{
    random_.reseed();
    // On the virtual clock the sound keeps virtual time too: a voice ends
    // after the same "advance" on every run, however busy the machine.
    if (auto *virtualClock = dynamic_cast<VirtualClock *>(clock_.get())) {
        sound_.runOnCallersTime(44100);
        // Every advance of the virtual clock renders the same number of milliseconds of sound.
        virtualClock->onTimePassing = [this](qint64 ms) { sound_.renderMs(ms); };
    }
    engine_.attachSound(sound_, *clock_);
    engine_.restWhenIdle(*clock_);
    // Recording sound opens and journalling movie calls happen only under --automation. They feed
    // the "sounds" and "frames" verbs.
    sound_.setRecordingOpens(options.automation);
    engine_.setJournalling(options.automation);
    // The window registry is attached to the services before the window classes are registered.
    windows_.attach(services_);
    addWindows(windows_);
}

Program::~Program() = default;

int Program::run()
{
    qCDebug(lcLumikid) << "services ready";
    // The splash window lives for the whole of run. The tour returns its own exit code and skips
    // the normal start-up.
    SplashWindow splash(services_);
    if (!options_.tourDir.isEmpty())
        return runTour(services_, splash, options_.tourDir);
    if (!runStartup(services_, splash))
        return 1;
    if (options_.exitWhenPainted)
        exitWhenPainted(*services_.windows.find(QStringLiteral("TfrmMain")));
    // The Automation object, if made, lives until exec returns and is destroyed when run returns.
    // With a real clock the dynamic_cast gives null.
    std::unique_ptr<Automation> automation;
    if (options_.automation)
        automation = std::make_unique<Automation>(services_, static_cast<ScriptedDialogs &>(*dialogs_),
                                                  dynamic_cast<VirtualClock *>(clock_.get()), engine_);
    return QApplication::exec();
}
