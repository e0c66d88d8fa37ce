#include "pictures/GuessingGameWindow.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

GuessingGameWindow::GuessingGameWindow(Services &services)
    : ModuleWindow(services, GuessingGameWindow::InterfaceName, QStringLiteral("猜一猜"), {649, 460})
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setCommandsCaseInsensitive(true);
    setCommands({
        {"btnexit", [this](const QString &) { closeWindow(); }},
        {"nextgame", [this](const QString &) { praise(); }},
    });
}

GuessingGameWindow::~GuessingGameWindow()
{
    services.sound.freeStream(stream_);
}

void GuessingGameWindow::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\KTRWCYC.dll")));
    ApplyScreenMode(*this, services.state, services.screen);
}

void GuessingGameWindow::FormShow()
{
    Flashbg->setFocus();
}

void GuessingGameWindow::praise()
{
    services.sound.freeStream(stream_);
    const int n = services.random.draw(1, 6);
    lastPraise_ = services.data.resolve(QStringLiteral("Data\\sound\\bguse\\right_%1.mp3").arg(n));
    stream_ = services.sound.createStream(lastPraise_);
    services.sound.play(stream_);
}

void GuessingGameWindow::FormClose(CloseAction &action)
{
    if (AppWindow *menu = services.windows.find(QStringLiteral("TfrmKtrw")))
        menu->bringBack();
    action = CloseAction::Free;
}
