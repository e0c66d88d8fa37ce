#include "menus/MathsMenu.h"

// The mathematics section.
MathsMenu::MathsMenu(Services &services)
    : SectionMenu(services,
                  {.className = MathsMenu::InterfaceName,
                   .caption = QStringLiteral("数学乐园"),
                   .designClient = {794, 452},
                   .movie = QStringLiteral("Data\\systxt\\sxly.dat"),
                   .exitCommand = QStringLiteral("btnexit"),
                   .returnTo = QStringLiteral("TfrmMain"),
                   .titleBar = true},
                  {
                      freshModule("btnsdxx", "Tfrmsdxx"),
                      freshModule("btnsdys", "Tfrmsdys"),
                      freshModule("btnzzgl", "Tfrmzgl"),
                      {.command = "btngcyxx", .className = "TfrmGuanCha"},
                      categoryLessons("btnsxjt", "数学讲堂", "frmsxly"),
                      categoryLessons("btntxtd", "图形天地", "frmsxly"),
                      freshModule("btnldgz", "Tfrmldgz"),
                      categoryLessons("btnkjyfw", "空间与方位", "frmsxly"),
                      categoryLessons("btnsxyx", "数学游戏", "frmsxly"),
                      {.command = "btnzhlx", .className = "Tfrmzhlx", .fresh = true, .hint = "数学"},
                  })
{
}
