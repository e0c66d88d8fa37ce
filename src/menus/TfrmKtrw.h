#pragma once

#include "menus/SectionMenu.h"

class TfrmKtrw : public SectionMenu {
    Q_OBJECT
public:
    explicit TfrmKtrw(Services &services);
};
