#pragma once

#include "menus/SectionMenu.h"

class Tfrmywtd : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmywtd(Services &services);
};
