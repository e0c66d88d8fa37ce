#include "menus/MathsMenu.h"

// The mathematics section.
MathsMenu::MathsMenu(Services &services)
    : SectionMenu(services, MathsMenu::InterfaceName, "数学乐园", {794, 452}, "Data\\systxt\\sxly.dat", "btnexit",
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
