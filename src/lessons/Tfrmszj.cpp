/*
 * Hosts the Three-Character text. Showing the window loads its single movie, sets a variable,
 * plays the movie and tells the module music it was shown. Closing loads a different movie, tells
 * the music it was closed, and brings back the Tfrmywtd menu if that window is found.
 */
#include "lessons/Tfrmszj.h"

#include "app/BackgroundMusic.h"
#include "app/Windows.h"
#include "platform/DataFolder.h"

Tfrmszj::Tfrmszj(Services &services)
    : ModuleWindow(services, QStringLiteral("Tfrmszj"), QStringLiteral("三字经"), {854, 480})
{
    setCommands({{"btnexit", [this](const QString &) { closeWindow(); }}});
}

void Tfrmszj::FormShow()
{
    Flashbg->show();
    applyShowConventions();
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\systxt\\SZJ.dat")));
    Flashbg->SetVariable(QStringLiteral("str_banquan"), QStringLiteral("\u3000"));
    Flashbg->GotoFrame(0);
    Flashbg->Play();
    ModuleMusic::shown(services);
    Flashbg->setFocus();
}

void Tfrmszj::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Putting key.swf in place of the recitation movie on close keeps the recitation from going on
    // behind the menu.
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\systxt\\key.swf")));
    ModuleMusic::closed(services);
    if (AppWindow *menu = services.windows.find(QStringLiteral("Tfrmywtd")))
        menu->bringBack();
}
