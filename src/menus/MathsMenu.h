/*
 * Declares the mathematics SectionMenu subclass, whose interface name is Tfrmsxly.
 */
#pragma once

#include "menus/SectionMenu.h"

class MathsMenu : public SectionMenu {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmsxly";
    explicit MathsMenu(Services &services);
};
