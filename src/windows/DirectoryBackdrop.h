#pragma once

#include "windows/AppWindow.h"

// The dark, see-through backdrop laid over a lesson window while its
// directory is open. It takes no input.
class DirectoryBackdrop : public AppWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmbg";
    explicit DirectoryBackdrop(Services &services);

    // Shows the backdrop over the window that opens the directory.
    void showOver(const QWidget &opener);
};
