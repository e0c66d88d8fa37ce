/*
 * Declares a SectionMenu subclass carrying the compile-time interface name Tfrmyygj.
 */
#pragma once

#include "menus/SectionMenu.h"

class EnglishMenu : public SectionMenu {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmyygj";
    explicit EnglishMenu(Services &services);
};
