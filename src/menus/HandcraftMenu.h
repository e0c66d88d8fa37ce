/*
 * Declares the handcraft SectionMenu subclass, whose interface name is Tfrmwsqqs.
 */
#pragma once

#include "menus/SectionMenu.h"

class HandcraftMenu : public SectionMenu {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmwsqqs";
    explicit HandcraftMenu(Services &services);
};
