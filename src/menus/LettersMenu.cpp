#include "menus/LettersMenu.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "windows/BackgroundMusic.h"

LettersMenu::LettersMenu(Services &services)
    : SectionMenu(services, LettersMenu::InterfaceName, "开心学字母", {922, 452}, "Data\\systxt\\XZM.txt", "btnexit", {})
{
    addCommand("btnexcise", [this](const QString &) {
        AppWindow *choice = this->services.windows.createNew("TfrmABCChoise");
        if (!choice)
            return;
        choice->showWindow();
        Flashbg->GotoFrame(30);
        hideOpener();
    });
}

// The screen mode is taken once, when made.
void LettersMenu::FormCreate()
{
    SectionMenu::FormCreate();
    ApplyScreenMode(*this, services.state, services.screen);
}

void LettersMenu::FormShow()
{
    Flashbg->GotoFrame(0);
    Flashbg->Stop();
    ModuleMusic::shown(services);
    Flashbg->setFocus();
}

void LettersMenu::FormClose(CloseAction &action)
{
    if (AppWindow *english = services.windows.find(QStringLiteral("Tfrmyygj")))
        english->bringBack();
    ModuleMusic::closed(services);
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
    if (auto *menu = qobject_cast<LettersMenu *>(services.windows.findShown(LettersMenu::InterfaceName)))
        menu->practiceClosed();
}
