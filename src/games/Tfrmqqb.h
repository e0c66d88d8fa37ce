#pragma once

#include "games/GameWindow.h"

// Tangram: seven pieces are dragged and turned into the outline of a
// figure. The movie is the whole game; the window only hosts it.
class Tfrmqqb : public GameWindow {
    Q_OBJECT
public:
    explicit Tfrmqqb(Services &services);
};
