#pragma once

#include "menus/SectionMenu.h"

// The letters menu, opened from the English menu and made anew each time.
class Tfrmkxxzm : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmkxxzm(Services &services);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;
};
