#pragma once

#include "menus/SectionMenu.h"

// The letters menu, opened from the English menu and made anew each time.
class LettersMenu : public SectionMenu {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmkxxzm";
    explicit LettersMenu(Services &services);

    // A practice opened from here closed: the menu comes back where it was
    // and its movie rests on its first frame.
    void practiceClosed();
    // The same for the letters menu shown last, when there is one.
    static void practiceClosed(Services &services);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
};
