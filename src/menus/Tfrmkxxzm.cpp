/*
 * Builds a letters menu with a practice button that makes a fresh practice window and parks the
 * menu movie on frame 30. The screen mode is applied once, at creation. ModuleMusic is told on
 * each show and close. On close the menu brings back the Tfrmyygj window before freeing itself.
 */
#include "menus/Tfrmkxxzm.h"

#include "app/AppState.h"
#include "app/ScreenModes.h"
#include "app/Windows.h"
#include "app/BackgroundMusic.h"

Tfrmkxxzm::Tfrmkxxzm(Services &services)
    : SectionMenu(services, "Tfrmkxxzm", "开心学字母", {922, 452}, "Data\\systxt\\XZM.txt", "btnexit", {})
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
void Tfrmkxxzm::FormCreate()
{
    SectionMenu::FormCreate();
    ApplyScreenMode(*this, services.state, services.screen);
}

void Tfrmkxxzm::FormShow()
{
    Flashbg->GotoFrame(0);
    Flashbg->Stop();
    ModuleMusic::shown(services);
    // Focus goes to the background movie last, after it has been rewound and stopped.
    Flashbg->setFocus();
}

void Tfrmkxxzm::FormClose(CloseAction &action)
{
    // The window is found rather than created, so nothing is brought back when no Tfrmyygj window
    // exists.
    if (AppWindow *english = services.windows.find(QStringLiteral("Tfrmyygj")))
        english->bringBack();
    ModuleMusic::closed(services);
    action = CloseAction::Free;
}

void Tfrmkxxzm::practiceClosed()
{
    bringBack();
    Flashbg->GotoFrame(0);
    Flashbg->Stop();
}

void Tfrmkxxzm::practiceClosed(Services &services)
{
    // Nothing happens unless a shown window of that name is a Tfrmkxxzm.
    if (auto *menu = qobject_cast<Tfrmkxxzm *>(services.windows.findShown(QStringLiteral("Tfrmkxxzm"))))
        menu->practiceClosed();
}
