/*
 * A SectionMenu window, built from the Services passed to it.
 */
#pragma once

#include "app/SectionMenu.h"

class Tfrmyygj : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmyygj(Services &services);
};
