#include "menus/EnglishMenu.h"

// The English section.
EnglishMenu::EnglishMenu(Services &services)
    : SectionMenu(services, EnglishMenu::InterfaceName, "英语广角", {922, 452}, "Data\\DLL\\GJENG.dll", "btnExit",
                  {
                      freshModule("btndhrz", "Tfrmdhrz"),
                      freshModule("btngwdyb", "Tfrmxyb"),
                      freshModule("btnkxxzm", "Tfrmkxxzm"),
                      {.command = "btnzhlx", .className = "Tfrmzhlx", .fresh = true, .hint = "英语"},
                      {.command = "btnkljdc", .className = "Tfrmkljdc"},
                      {.command = "btnyweg", .className = "Tfrmyyzzl", .fresh = true, .hint = "frmyygj",
                       .songListName = "英文儿歌"},
                      freshModule("btnbqdc", "Tfrmbqdc"),
                      categoryLessons("btnqssky", "轻松说口语", "frmyygj"),
                      categoryLessons("btnqwyx", "趣味游戏", "frmyygj"),
                      freshModule("btnddp", "Tfrmddp"),
                      categoryLessons("btngsxs", "英语故事", "frmyygj"),
                  })
{
}
