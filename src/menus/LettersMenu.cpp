/*
 * Builds the letters menu from an empty opening table, so its one module command is the practice
 * button wired by hand here. Opening the practice parks the menu movie on frame 30; practiceClosed
 * later rewinds it to frame 0 and stops it.
 */
#include "menus/LettersMenu.h"

#include "windows/Windows.h"

LettersMenu::LettersMenu(Services &services)
    : SectionMenu(services,
                  {.className = LettersMenu::InterfaceName,
                   .caption = QStringLiteral("开心学字母"),
                   .designClient = {922, 452},
                   .movie = QStringLiteral("Data\\systxt\\XZM.txt"),
                   .exitCommand = QStringLiteral("btnexit"),
                   .returnTo = QStringLiteral("Tfrmyygj"),
                   .pausesMusic = true,
                   .titleBar = true}, {})
{
    addCommand("btnexcise", [this](const QString &) {
        AppWindow *choice = this->services.windows.createNew("TfrmABCChoise");
        // If the practice window cannot be made, nothing is shown and the menu stays where it is.
        if (!choice)
            return;
        choice->showWindow();
        Flashbg->GotoFrame(30);
        hideOpener();
    });
}

void LettersMenu::FormShow()
{
    Flashbg->GotoFrame(0);
    Flashbg->Stop();
}

void LettersMenu::FormClose(CloseAction &action)
{
    action = CloseAction::Free;
}

void LettersMenu::practiceClosed()
{
    bringBack();
    Flashbg->GotoFrame(0);
    Flashbg->Stop();
}

void LettersMenu::practiceClosed(Services &services)
{
    // The cast yields null when no window of that name is shown or the window is not a
    // LettersMenu, and then nothing happens.
    if (auto *menu = qobject_cast<LettersMenu *>(services.windows.findShown(LettersMenu::InterfaceName)))
        menu->practiceClosed();
}
