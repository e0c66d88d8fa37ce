#pragma once

#include "menus/SectionMenu.h"

class Tfrmsxly : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmsxly(Services &services);
};
