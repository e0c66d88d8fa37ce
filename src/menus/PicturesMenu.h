/*
 * Declares the picture recognition SectionMenu subclass, whose interface name is TfrmKtrw.
 */
#pragma once

#include "menus/SectionMenu.h"

class PicturesMenu : public SectionMenu {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "TfrmKtrw";
    explicit PicturesMenu(Services &services);
};
