#pragma once

#include "windows/ModuleWindow.h"

// The Three-Character text: one movie that recites it, nothing to choose.
class ThreeCharacterWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmszj";
    explicit ThreeCharacterWindow(Services &services);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
};
