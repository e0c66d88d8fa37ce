#pragma once

#include "shell/Program.h"
#include "shell/SplashWindow.h"
#include <QTemporaryDir>

// The program of the build as a child starts it, under automation, with a
// Data folder of its own (privateDataFolder), its start-up run: for figures
// that drive windows from their menus.
class StartedProgram {
public:
    StartedProgram();
    Services &services() { return program_.services(); }

private:
    QTemporaryDir data_;
    Program program_;
    SplashWindow splash_;
};
