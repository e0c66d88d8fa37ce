#pragma once

#include "menus/SectionMenu.h"

class Tfrmyzxly : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmyzxly(Services &services);
};
