#pragma once

#include <QString>

class SplashWindow;
struct Services;

// Starts the program, shows the splash and then every window that exists,
// one at a time, saving a picture of each in dir (NN-Class.png). Returns
// the exit code.
int runTour(Services &services, SplashWindow &splash, const QString &dir);
