#pragma once

struct AppState;
class Clock;
class DataFolder;
class Dialogs;
class MovieFactory;
class RandomSource;
class Screen;
class SettingsFile;
class Shell;
class SoundEngine;
class Windows;

// What every window needs from the platform, set up once in main() and once
// per test.
struct Services {
    Screen &screen;
    Clock &clock;
    Dialogs &dialogs;
    RandomSource &random;
    MovieFactory &movies;
    SoundEngine &sound;
    DataFolder &data;
    Shell &shell;
    AppState &state;
    SettingsFile &settings;
    Windows &windows;
};
