#include "menus/SectionMenu.h"

#include "windows/AppState.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"

ModuleOpening freshModule(const char *command, const char *className)
{
    return {.command = command, .className = className, .fresh = true};
}

ModuleOpening categoryLessons(const char *command, const char *lessonCategory, const char *hint)
{
    return {.command = command, .className = "Tfrmdzg", .hint = hint, .lessonCategory = lessonCategory};
}

SectionMenu::SectionMenu(Services &services, const QString &className, const QString &caption, QSize designClient,
                         const QString &moviePath, const QString &exitCommand, std::vector<ModuleOpening> openings)
    : ModuleWindow(services, className, caption, designClient), moviePath_(moviePath), openings_(std::move(openings))
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QHash<QString, Handler> commands;
    commands.insert(exitCommand, [this](const QString &) { closeWindow(); });
    for (const ModuleOpening &row : openings_)
        commands.insert(row.command, [this, &row](const QString &) { open(row); });
    setCommands(std::move(commands));
}

void SectionMenu::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(moviePath_));
}

void SectionMenu::FormShow()
{
    applyShowConventions();
}

void SectionMenu::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    if (AppWindow *main = services.windows.find(QStringLiteral("TfrmMain")))
        main->bringBack();
}

AppWindow *SectionMenu::open(const ModuleOpening &row)
{
    AppState &state = services.state;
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
    if (!module->isVisible())
        return module;  // it closed itself at once: the menu stays
    if (row.hideAtOnce) {
        module->hiddenOpener = this;
        hide();
    } else {
        hideOpener();
    }
    return module;
}
