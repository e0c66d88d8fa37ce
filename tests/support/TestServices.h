#pragma once

#include "FakeMovie.h"
#include "ScriptedRandom.h"
#include "windows/AppState.h"
#include "settings/SettingsFile.h"
#include "windows/Windows.h"
#include "windows/Services.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "media/SoundEngine.h"

#include <QTemporaryDir>

// A clean set of services for one test: a 1280 x 800 screen, the virtual
// clock, scripted dialogs and draws, fake movies, an empty program folder
// with no Set.ini, and no window classes until a test adds them.
struct TestServices {
    TestServices();

    QString programDir() const { return dir.path(); }
    // Writes a file below the program folder, making its folders.
    QString writeFile(const QString &relativePath, const QByteArray &contents);
    // The sounds opened since last asked, as "folder/name" ("bguse/right_2");
    // the engine must record opens (sound.setRecordingOpens(true)).
    QStringList takeHeard();

    QTemporaryDir dir;
    FixedScreen screen{QSize(1280, 800)};
    VirtualClock clock;
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    FakeMovieFactory movies;
    SoundEngine sound;
    DataFolder data;
    RecordingShell shell;
    AppState state;
    SettingsFile settings;
    Windows windows;
    Services services;
};
