/*
 * A SectionMenu window, built from the Services passed to it.
 */
#pragma once

#include "app/SectionMenu.h"

class Tfrmwsqqs : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmwsqqs(Services &services);
};
