/*
 * Declares the brain-training section menu and its interface class name.
 */
#pragma once

#include "menus/SectionMenu.h"

class BrainMenu : public SectionMenu {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmyzxly";
    explicit BrainMenu(Services &services);
};
