#pragma once

#include "windows/AppState.h"
#include "windows/Services.h"
#include "settings/SettingsFile.h"
#include "windows/Windows.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "media/MovieEngine.h"
#include "media/MovieView.h"
#include "media/SoundEngine.h"

#include <memory>

// How the program was started.
struct ProgramOptions {
    QString tourDir;           // --tour DIR: save a picture of every window, then leave
    bool automation = false;   // --automation: commands on standard input
    bool virtualClock = false; // --virtual-clock: time passes only when told
    bool exitWhenPainted = false; // --exit-when-painted: leave once the main menu is on screen
    QString dataDir;           // --data DIR: take Data from DIR
};

ProgramOptions parseProgramOptions(const QStringList &arguments);

// The platform services of a running program, made once.
class Program {
public:
    // addWindows registers the window classes (the table on top of all layers).
    Program(const QString &programDir, const ProgramOptions &options, void (*addWindows)(Windows &));
    ~Program();

    Services &services() { return services_; }
    // Runs start-up and the event loop; returns the exit code.
    int run();

private:
    ProgramOptions options_;
    PrimaryScreen screen_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Dialogs> dialogs_;
    SeededRandom random_;
    DataFolder data_;
    MovieEngine engine_;
    MovieViewFactory movies_;
    SoundEngine sound_;
    DesktopShell shell_;
    AppState state_;
    SettingsFile settings_;
    Windows windows_;
    Services services_;
};
