#include "english/SpellingWindow.h"

#include "windows/AppState.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"
#include "english/WordMemorizingWindow.h"

SpellingWindow::SpellingWindow(Services &services) : ModuleWindow(services, SpellingWindow::InterfaceName, QStringLiteral("本词巩固"), {854, 480})
{
    setCommands({
        {"btnexit", [this](const QString &) { closeWindow(); }},
        {"btnword", [this](const QString &) { speak(memorizing() ? memorizing()->currentWord() : QString()); }},
        {"btnchinese", [this](const QString &) { speak(memorizing() ? memorizing()->chineseMeaning() : QString()); }},
    });
}

WordMemorizingWindow *SpellingWindow::memorizing() const
{
    return qobject_cast<WordMemorizingWindow *>(services.windows.find(QStringLiteral("Tfrmkljdc")));
}

void SpellingWindow::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\bcgg.Dll")));
}

void SpellingWindow::FormShow()
{
    applyShowConventions();
    WordMemorizingWindow *words = memorizing();
    Flashbg->SetVariable(QStringLiteral("strkey"), words ? words->currentWord() : QString());
    Flashbg->SetVariable(QStringLiteral("strchinese"), words ? words->chineseMeaning() : QString());
    Flashbg->SetVariable(QStringLiteral("str_path"), services.state.MovieAppPath + QStringLiteral("Data/sound/"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
}

void SpellingWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    if (WordMemorizingWindow *words = memorizing()) {
        words->bringBack();
        words->lbListClick();
    }
}

void SpellingWindow::speak(const QString &text)
{
    PlayVoice(services, text, QStringLiteral("word"));
}
