#pragma once

#include "menus/SectionMenu.h"

class Tfrmyygj : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmyygj(Services &services);
};
