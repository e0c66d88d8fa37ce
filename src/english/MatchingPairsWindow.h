#pragma once

#include "windows/ModuleWindow.h"

// Matching pairs of the English section: pictures to their English words.
// The movie reads its pairs from the catalogue folder it is given and plays
// the whole game.
class MatchingPairsWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmddp";
    explicit MatchingPairsWindow(Services &services);

protected:
    void FormShow() override;
};
