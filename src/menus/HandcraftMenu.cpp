#include "menus/HandcraftMenu.h"

// The handcraft section.
HandcraftMenu::HandcraftMenu(Services &services)
    : SectionMenu(services,
                  {.className = HandcraftMenu::InterfaceName,
                   .caption = QStringLiteral("我是巧巧手"),
                   .designClient = {922, 452},
                   .movie = QStringLiteral("Data\\DLL\\WSQQS.dll"),
                   .exitCommand = QStringLiteral("btnexit"),
                   .returnTo = QStringLiteral("TfrmMain"),
                   .titleBar = true},
                  {
                      {.command = "xsty", .className = "Tfrmxsty", .fresh = true},
                      categoryLessons("qwts", "趣味填色", "frmwsqqs"),
                      categoryLessons("bzyzb", "布置与装扮", "frmwsqqs"),
                      categoryLessons("gwxzz", "跟我学折纸", "frmwsqqs"),
                      categoryLessons("kllx", "快乐连线", "frmwsqqs"),
                      {.command = "yqzsg", .className = "Tfrmyqzsg", .fresh = true},
                  })
{
}
