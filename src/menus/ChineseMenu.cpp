/*
 * Builds the Chinese-language section menu from a table with one module opening per button
 * command. Two local helpers build the repeated shapes. One makes plain lessons, which may or may
 * not open fresh. The other makes picture practices, which all use Tfrmktrwall with a category and
 * chapter and hide at once. The remaining entries are written out or come from categoryLessons.
 */
#include "menus/ChineseMenu.h"

namespace {

// A lesson entry varies only in its command, its class and whether it opens fresh; every one gets
// tag -1.
ModuleOpening lesson(const char *command, const char *className, bool fresh)
{
    return {.command = command, .className = className, .fresh = fresh, .tag = -1};
}


// The practice of the category shows its chapter title.
ModuleOpening pictures(const char *command, const char *pictureCategory, const char *pictureChapter)
{
    // Every picture entry shares the Tfrmktrwall class, opens fresh and hides at once, so only the
    // command, category and chapter vary between calls.
    return {.command = command, .className = "Tfrmktrwall", .fresh = true, .pictureCategory = pictureCategory,
            .pictureChapter = pictureChapter, .hideAtOnce = true};
}

} // namespace

// The Chinese-language section.
ChineseMenu::ChineseMenu(Services &services)
    : SectionMenu(services,
                  {.className = ChineseMenu::InterfaceName,
                   .caption = QStringLiteral("语文天地"),
                   .designClient = {922, 452},
                   .movie = QStringLiteral("Data\\systxt\\ywtd.dat"),
                   .exitCommand = QStringLiteral("btnExit"),
                   .returnTo = QStringLiteral("TfrmMain"),
                   .titleBar = true},
                  {
                      lesson("btnxpy", "Tfrmxpy", true),
                      lesson("btnxhz", "Tfrmxhz", false),
                      lesson("btnxcy", "Tfrmxcy", true),
                      lesson("btnxgs", "Tfrmxgs", true),
                      pictures("btnddn", "动动脑", "动动脑篇"),
                      {.command = "btnszj", .className = "Tfrmszj"},
                      categoryLessons("btndzg", "弟子规", "frmywtd"),
                      lesson("btnrkl", "Tfrmrkl", true),
                      categoryLessons("btnthgs", "童话故事", "frmywtd"),
                      categoryLessons("btnyygs", "寓言故事", "frmywtd"),
                      pictures("btnbkzs", "百科知识", "百科知识篇"),
                      categoryLessons("btnywyx", "语文游戏", "frmywtd"),
                      {.command = "btnzhlx", .className = "Tfrmzhlx", .fresh = true, .hint = "语文"},
                  })
{
}
