/*
 * A SectionMenu window whose one constructor takes the Services.
 */
#pragma once

#include "app/SectionMenu.h"

class Tfrmyzxly : public SectionMenu {
    Q_OBJECT
public:
    explicit Tfrmyzxly(Services &services);
};
