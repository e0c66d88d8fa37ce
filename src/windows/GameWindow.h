#pragma once

#include "windows/ModuleWindow.h"

// What tells one small game window from another.
struct GameWindowSetup {
    QString className;
    QString caption;
    QSize designClient;
    QString movie;     // "Data\\DLL\\jyl.dll"
    QString returnTo;  // the section menu brought back on close
    bool loadMovieWhenShown = false;  // otherwise loaded once, at creation
};

// A game of the brain-training or English section: its movie is the game,
// the window loads it, answers a few commands and, on close, brings back the
// menu that opened it. "btnexit" closes every game; a game adds its own
// commands.
class GameWindow : public ModuleWindow {
    Q_OBJECT
public:
    GameWindow(Services &services, GameWindowSetup setup);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

    void loadMovie();
    const GameWindowSetup &setup() const { return setup_; }

private:
    GameWindowSetup setup_;
};
