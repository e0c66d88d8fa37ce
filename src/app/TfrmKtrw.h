/*
 * A SectionMenu window whose one constructor takes the Services.
 */
#pragma once

#include "app/SectionMenu.h"

class TfrmKtrw : public SectionMenu {
    Q_OBJECT
public:
    explicit TfrmKtrw(Services &services);
};
