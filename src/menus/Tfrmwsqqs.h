#pragma once

#include "menus/SectionMenu.h"

class Tfrmwsqqs : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmwsqqs(Services &services);
};
