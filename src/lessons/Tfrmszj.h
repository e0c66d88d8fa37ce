#pragma once

#include "app/ModuleWindow.h"

// The Three-Character text: one movie that recites it, nothing to choose.
class Tfrmszj : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tfrmszj(Services &services);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
};
