/*
 * Gives the memory game its voices, while the movie plays the game and sends commands. The
 * instructions are spoken at each show and again on request, btnbegin silences any voice, and a
 * finished level or a miss gets a spoken reply from the Feedback group.
 */
#include "brain/MemoryWindow.h"

#include "windows/Voice.h"
#include "platform/Random.h"

namespace {
const QString Instructions = QStringLiteral("jylcgsm");
const QString Titles = QStringLiteral("biaoti");
const QString Feedback = QStringLiteral("bguse");
} // namespace

MemoryWindow::MemoryWindow(Services &services)
    : ModuleWindow(services, {.className = MemoryWindow::InterfaceName,
                              .caption = QStringLiteral("记忆力"),
                              .designClient = {1299, 647},
                              .movie = QStringLiteral("Data\\DLL\\jyl.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyzxly"),
                              .stopsVoice = true,
                              .titleBar = true})
{
    addCommand(QStringLiteral("btnwrong"), [this](const QString &) {
        // draw(7) gives 0 to 6, so one of think0 to think6 is played.
        PlayVoice(this->services, QStringLiteral("think%1").arg(this->services.random.draw(7)), Feedback);
    });
    addCommand(QStringLiteral("btnshuming"), [this](const QString &) { PlayVoice(this->services, Instructions, Titles); });
    // Starting the game cuts off the instructions if they are still being spoken.
    addCommand(QStringLiteral("btnbegin"), [this](const QString &) { StopVoice(this->services); });
    addCommand(QStringLiteral("btn_success"), [this](const QString &) {
        PlayVoice(this->services, QStringLiteral("guoguan"), Feedback);
    });
}

void MemoryWindow::FormShow()
{
    PlayVoice(services, Instructions, Titles);
}

void MemoryWindow::FormClose(CloseAction &action)
{
    // Closing needs no cleanup here.
    Q_UNUSED(action);
}
