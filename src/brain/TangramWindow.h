#pragma once

#include "windows/ModuleWindow.h"

// Tangram: seven pieces are dragged and turned into the outline of a
// figure. The movie is the whole game; the window only hosts it.
class TangramWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmqqb";
    explicit TangramWindow(Services &services);
};
