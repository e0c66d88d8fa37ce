#pragma once

#include <QString>
#include <vector>

class AppWindow;
class SplashWindow;
struct Services;

// The long-lived windows in the order they are made at start-up, with the
// progress shown just before each (0: the bar stays).
struct StartupStep {
    int progress;
    QString className;
};
const std::vector<StartupStep> &startupSteps();

// Makes the long-lived windows that exist, stepping the splash's bar, then
// shows the main window and closes the splash. Returns the main window.
AppWindow *runStartup(Services &services, SplashWindow &splash);
