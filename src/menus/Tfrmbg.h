#pragma once

#include "app/AppWindow.h"

// The dark, see-through backdrop laid over a lesson window while its
// directory is open. It takes no input.
class Tfrmbg : public AppWindow {
    Q_OBJECT
public:
    explicit Tfrmbg(Services &services);

    // Shows the backdrop over the window that opens the directory.
    void showOver(const QWidget &opener);
};
