/*
 * A SectionMenu window whose one constructor takes the Services.
 */
#pragma once

#include "app/SectionMenu.h"

class Tfrmywtd : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmywtd(Services &services);
};
