#include "chinese/ThreeCharacterWindow.h"

#include "windows/BackgroundMusic.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"

ThreeCharacterWindow::ThreeCharacterWindow(Services &services)
    : ModuleWindow(services, ThreeCharacterWindow::InterfaceName, QStringLiteral("三字经"), {854, 480})
{
    setCommands({{"btnexit", [this](const QString &) { closeWindow(); }}});
}

void ThreeCharacterWindow::FormShow()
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

void ThreeCharacterWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\systxt\\key.swf")));
    ModuleMusic::closed(services);
    if (AppWindow *menu = services.windows.find(QStringLiteral("Tfrmywtd")))
        menu->bringBack();
}
