/*
 * A movie window that reads the current word and its meaning from the long-lived Tfrmkljdc window.
 * It passes them to the movie when shown and speaks them from the word sound folder on command.
 * Closing calls bringBack and lbListClick on that window when it exists.
 */
#include "words/Tfrmbcgg.h"

#include "app/AppState.h"
#include "app/Voice.h"
#include "app/Windows.h"
#include "platform/DataFolder.h"
#include "words/Tfrmkljdc.h"

Tfrmbcgg::Tfrmbcgg(Services &services) : ModuleWindow(services, QStringLiteral("Tfrmbcgg"), QStringLiteral("本词巩固"), {854, 480})
{
    // Each movie command maps to a lambda that ignores its argument. Without a Tfrmkljdc window,
    // the word buttons speak an empty name.
    setCommands({
        {"btnexit", [this](const QString &) { closeWindow(); }},
        {"btnword", [this](const QString &) { speak(memorizing() ? memorizing()->currentWord() : QString()); }},
        {"btnchinese", [this](const QString &) { speak(memorizing() ? memorizing()->chineseMeaning() : QString()); }},
    });
}

Tfrmkljdc *Tfrmbcgg::memorizing() const
{
    return qobject_cast<Tfrmkljdc *>(services.windows.find(QStringLiteral("Tfrmkljdc")));
}

void Tfrmbcgg::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\bcgg.Dll")));
}

void Tfrmbcgg::FormShow()
{
    applyShowConventions();
    Tfrmkljdc *words = memorizing();
    // Empty strings are set when there is no Tfrmkljdc window, so the movie still gets every
    // variable.
    Flashbg->SetVariable(QStringLiteral("strkey"), words ? words->currentWord() : QString());
    Flashbg->SetVariable(QStringLiteral("strchinese"), words ? words->chineseMeaning() : QString());
    // The movie gets a forward-slash sound path under MovieAppPath, not a path resolved through
    // the data folder.
    Flashbg->SetVariable(QStringLiteral("str_path"), services.state.MovieAppPath + QStringLiteral("Data/sound/"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
}

void Tfrmbcgg::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // The close itself is never cancelled here, since action is left as it came.
    if (Tfrmkljdc *words = memorizing()) {
        words->bringBack();
        words->lbListClick();
    }
}

void Tfrmbcgg::speak(const QString &text)
{
    PlayVoice(services, text, QStringLiteral("word"));
}
