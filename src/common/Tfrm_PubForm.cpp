/*
 * Runs a guessing game whose movie, loaded at creation, drives the window through two commands
 * matched without regard to case: one closes the window, the other plays a randomly chosen praise
 * sound. stream_ holds the only live sound stream; it is freed before the next one and again on
 * destruction. Closing brings the TfrmKtrw window back and marks this one to be freed.
 */
#include "common/Tfrm_PubForm.h"

#include "app/AppState.h"
#include "app/ScreenModes.h"
#include "app/Windows.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

Tfrm_PubForm::Tfrm_PubForm(Services &services)
    : ModuleWindow(services, QStringLiteral("Tfrm_PubForm"), QStringLiteral("猜一猜"), {649, 460})
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setCommandsCaseInsensitive(true);
    setCommands({
        {"btnexit", [this](const QString &) { closeWindow(); }},
        {"nextgame", [this](const QString &) { praise(); }},
    });
}

Tfrm_PubForm::~Tfrm_PubForm()
{
    services.sound.freeStream(stream_);
}

void Tfrm_PubForm::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\KTRWCYC.dll")));
    ApplyScreenMode(*this, services.state, services.screen);
}

void Tfrm_PubForm::FormShow()
{
    Flashbg->setFocus();
}

void Tfrm_PubForm::praise()
{
    // The previous stream is freed first, so repeated presses hold at most one stream.
    services.sound.freeStream(stream_);
    const int n = services.random.draw(1, 6);
    lastPraise_ = services.data.resolve(QStringLiteral("Data\\sound\\bguse\\right_%1.mp3").arg(n));
    stream_ = services.sound.createStream(lastPraise_);
    services.sound.play(stream_);
}

void Tfrm_PubForm::FormClose(CloseAction &action)
{
    if (AppWindow *menu = services.windows.find(QStringLiteral("TfrmKtrw")))
        menu->bringBack();
    action = CloseAction::Free;
}
