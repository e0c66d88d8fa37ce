#pragma once

#include "windows/ModuleWindow.h"

// Memory: cards turn over two at a time and pairs stay open. The window
// speaks the instructions when it opens and on request, cheers a finished
// level and encourages after a miss; the movie plays the game.
class MemoryWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmjyl";
    explicit MemoryWindow(Services &services);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
};
