/*
 * Declares the Chinese-language section menu and its interface class name.
 */
#pragma once

#include "menus/SectionMenu.h"

class ChineseMenu : public SectionMenu {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmywtd";
    explicit ChineseMenu(Services &services);
};
