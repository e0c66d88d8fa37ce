/*
 * Builds the picture recognition menu. Thirteen rows all open the same long-lived Tfrmktrwall
 * window and differ only in the picture category and chapter they write into the application
 * state. The last row makes a fresh guessing-game window (Tfrm_PubForm) on each opening and hands
 * nothing over.
 */
#include "menus/PicturesMenu.h"

namespace {

// These rows are not fresh, so the existing window is found and reused. The category names the
// catalogue file read under Data\XML, and the chapter appears in brackets as the practice title.
ModuleOpening pictures(const char *command, const char *category, const char *chapter)
{
    return {.command = command, .className = "Tfrmktrwall", .pictureCategory = category, .pictureChapter = chapter};
}

} // namespace

// Picture recognition: each category opens picture learning on its catalogue.
PicturesMenu::PicturesMenu(Services &services)
    : SectionMenu(services,
                  {.className = PicturesMenu::InterfaceName,
                   .caption = QStringLiteral("看图认物"),
                   .designClient = {922, 452},
                   .movie = QStringLiteral("Data\\DLL\\SYS1.Dll"),
                   .exitCommand = QStringLiteral("btnExit"),
                   .returnTo = QStringLiteral("TfrmMain"),
                   .titleBar = true},
                  {
                      pictures("btnYSXZ", "颜色形状", "颜色·形状篇"),
                      pictures("btnRW", "认识人物", "人物篇"),
                      pictures("btnYW", "认识衣物", "衣物篇"),
                      pictures("btnSHYP", "生活用品", "生活用品篇"),
                      pictures("btnWHYP", "文化用品", "文化用品篇"),
                      pictures("btnJTGJ", "交通工具", "交通工具篇"),
                      pictures("btnMLZR", "美丽自然", "美丽自然篇"),
                      pictures("btnCJSC", "常见蔬菜", "常见蔬菜篇"),
                      pictures("btnMWSW", "美味食物", "美味食物篇"),
                      pictures("btnJYDQ", "家用电器", "家用电器篇"),
                      pictures("btnDW", "认识动物", "动物篇"),
                      pictures("btnMusic", "认识乐器", "乐器篇"),
                      pictures("btnQT", "认识其它", "认识其它篇"),
                      {.command = "btncyc", .className = "Tfrm_PubForm", .fresh = true},
                  })
{
}
