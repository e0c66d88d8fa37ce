#pragma once

#include "windows/ModuleWindow.h"

// Matching seats of the English section: each English word finds the seat of
// its picture. The movie plays the game and reports every wrong choice;
// the window keeps the wrong-word record (in the program's state) that the
// statistics window shows.
class MatchingSeatsWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmdhrz";
    explicit MatchingSeatsWindow(Services &services);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void showWrongWords();
};
