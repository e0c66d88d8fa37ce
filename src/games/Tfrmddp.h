#pragma once

#include "games/GameWindow.h"

// Matching pairs of the English section: pictures to their English words.
// The movie reads its pairs from the catalogue folder it is given and plays
// the whole game.
class Tfrmddp : public GameWindow {
    Q_OBJECT
public:
    explicit Tfrmddp(Services &services);

protected:
    void FormShow() override;
};
