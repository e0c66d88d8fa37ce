/*
 * Gives section menus their table-driven openings. At construction each row's command is bound to
 * open. open copies the row's optional values into the shared application state, makes or finds
 * the module, and hands over tag, hint and caption. It then shows the module and takes the menu
 * off screen. freshModule and categoryLessons build the two common row shapes.
 */
#include "menus/SectionMenu.h"

#include "windows/AppState.h"
#include "windows/Windows.h"

ModuleOpening freshModule(const char *command, const char *className)
{
    return {.command = command, .className = className, .fresh = true};
}

ModuleOpening categoryLessons(const char *command, const char *lessonCategory, const char *hint)
{
    return {.command = command, .className = "Tfrmdzg", .hint = hint, .lessonCategory = lessonCategory};
}

SectionMenu::SectionMenu(Services &services, WindowSetup setup, std::vector<ModuleOpening> openings)
    : ModuleWindow(services, std::move(setup)), openings_(std::move(openings))
{
    for (const ModuleOpening &row : openings_)
        addCommand(row.command, [this, &row](const QString &) { open(row); });
}

AppWindow *SectionMenu::open(const ModuleOpening &row)
{
    AppState &state = services.state;
    // The state is written before the module is made or shown, so it is already in place when the
    // module starts.
    if (row.lessonCategory)
        state.LessonCategory = *row.lessonCategory;
    if (row.songListName)
        state.SongListName = *row.songListName;
    if (row.pictureCategory)
        state.PictureCategory = *row.pictureCategory;
    if (row.pictureChapter)
        state.PictureChapter = *row.pictureChapter;

    AppWindow *module = row.fresh ? services.windows.createNew(row.className) : services.windows.find(row.className);
    if (!module)
        return nullptr;  // not built: the menu stays
    if (row.tag)
        module->tag = *row.tag;
    if (row.hint)
        module->hint = *row.hint;
    if (row.caption)
        module->setWindowTitle(*row.caption);
    module->showWindow();
    // The visibility check runs after showWindow, so a module that refuses to open leaves the menu
    // on screen.
    if (!module->isVisible())
        return module;  // it closed itself at once: the menu stays
    // With hideAtOnce the module records this menu as its hiddenOpener before the menu hides;
    // otherwise hideOpener takes the menu away.
    if (row.hideAtOnce) {
        module->hiddenOpener = this;
        hide();
    } else {
        hideOpener();
    }
    return module;
}
