/*
 * Runs the picture guessing game movie and answers its nextgame command by playing a randomly
 * picked praise clip on a private sound stream. Only one stream is held at a time: each praise
 * frees the previous stream before creating the next, and the destructor frees the last.
 */
#include "pictures/GuessingGameWindow.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

GuessingGameWindow::GuessingGameWindow(Services &services)
    : ModuleWindow(services, {.className = GuessingGameWindow::InterfaceName,
                              .caption = QStringLiteral("猜一猜"),
                              .designClient = {649, 460},
                              .movie = QStringLiteral("Data\\DLL\\KTRWCYC.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("TfrmKtrw"),
                              .titleBar = true})
{
    // Command names are matched regardless of case, so the movie may send nextgame in any
    // capitalisation.
    setCommandsCaseInsensitive(true);
    setCommands({
        {"nextgame", [this](const QString &) { praise(); }},
    });
}

GuessingGameWindow::~GuessingGameWindow()
{
    services.sound.freeStream(stream_);
}

void GuessingGameWindow::praise()
{
    services.sound.freeStream(stream_);
    const int n = services.random.draw(1, 6);
    // For example, a draw of 3 resolves Data\sound\bguse\right_3.mp3 under the data folder.
    lastPraise_ = services.data.resolve(QStringLiteral("Data\\sound\\bguse\\right_%1.mp3").arg(n));
    stream_ = services.sound.createStream(lastPraise_);
    services.sound.play(stream_);
}

void GuessingGameWindow::FormClose(CloseAction &action)
{
    // The window is freed on close, so the destructor frees its stream.
    action = CloseAction::Free;
}
