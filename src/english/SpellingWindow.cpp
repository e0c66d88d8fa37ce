/*
 * Shows the spelling movie for the memorizing window's current word. That window is looked up by
 * its interface name each time it is needed. FormShow hands the word, its meaning and the sound
 * folder to the movie. The btnword and btnchinese commands speak the word or its meaning.
 * Returning to the menu brings the memorizing window back and replays its word.
 */
#include "english/SpellingWindow.h"

#include "windows/AppState.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"
#include "english/WordMemorizingWindow.h"

SpellingWindow::SpellingWindow(Services &services)
    : ModuleWindow(services, {.className = SpellingWindow::InterfaceName,
                              .caption = QStringLiteral("本词巩固"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\bcgg.Dll"),
                              .exitCommand = QStringLiteral("btnexit")})
{
    setCommands({
        {"btnword", [this](const QString &) { speak(memorizing() ? memorizing()->currentWord() : QString()); }},
        {"btnchinese", [this](const QString &) { speak(memorizing() ? memorizing()->chineseMeaning() : QString()); }},
    });
}

WordMemorizingWindow *SpellingWindow::memorizing() const
{
    // Null when no window has that name or when it is not a WordMemorizingWindow.
    return qobject_cast<WordMemorizingWindow *>(services.windows.find(QStringLiteral("Tfrmkljdc")));
}

void SpellingWindow::FormShow()
{
    WordMemorizingWindow *words = memorizing();
    Flashbg->SetVariable(QStringLiteral("strkey"), words ? words->currentWord() : QString());
    Flashbg->SetVariable(QStringLiteral("strchinese"), words ? words->chineseMeaning() : QString());
    Flashbg->SetVariable(QStringLiteral("str_path"), services.state.MovieAppPath + QStringLiteral("Data/sound/"));
    // The variables are set before the jump to frame 0 and the play, so the movie starts with them
    // in place.
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
}

// The word the spelling came from plays again.
void SpellingWindow::returnToMenu()
{
    // When the memorizing window is not found, returning does nothing more.
    if (WordMemorizingWindow *words = memorizing()) {
        words->bringBack();
        words->lbListClick();
    }
}

void SpellingWindow::speak(const QString &text)
{
    PlayVoice(services, text, QStringLiteral("word"));
}
