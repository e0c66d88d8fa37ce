#pragma once

#include "windows/ModuleWindow.h"

class QListWidget;

// Spot the difference: five scene pairs, frames 1, 3, 5, 7 and 9 of the
// movie, played in a shuffled order. When the child has found every
// difference of a scene the movie says "btngood" and the next scene of the
// order comes; after the last, the first again.
class SpotTheDifferenceWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmzbt";
    explicit SpotTheDifferenceWindow(Services &services);

    // The frames still to be drawn, and the order drawn, whose selection is
    // the scene on show. Both hidden.
    QListWidget *lblistyuan;
    QListWidget *lblistnew;

protected:
    void FormShow() override;

private:
    void shuffleScenes();
    void showScene(int entry);
    void nextScene();
};
