#include "menus/EnglishMenu.h"

// The English section.
EnglishMenu::EnglishMenu(Services &services)
    : SectionMenu(services,
                  {.className = EnglishMenu::InterfaceName,
                   .caption = QStringLiteral("英语广角"),
                   .designClient = {922, 452},
                   .movie = QStringLiteral("Data\\DLL\\GJENG.dll"),
                   .exitCommand = QStringLiteral("btnExit"),
                   .returnTo = QStringLiteral("TfrmMain"),
                   .titleBar = true},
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
