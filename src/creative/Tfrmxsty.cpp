#include "creative/Tfrmxsty.h"

#include "app/Voice.h"
#include "creative/DrawingFile.h"
#include "platform/Dialogs.h"

namespace {
const QString Titles = QStringLiteral("biaoti");
const QString Instructions = QStringLiteral("拿起画笔，画一画吧！");
const QString SavedPraise = QStringLiteral("真好看！你的画保存好了。");
const QString Saved = QStringLiteral("str_saved");
} // namespace

Tfrmxsty::Tfrmxsty(Services &services)
    : GameWindow(services, {.className = QStringLiteral("Tfrmxsty"),
                            .caption = QStringLiteral("小手涂鸦"),
                            .designClient = {854, 480},
                            .movie = QStringLiteral("Data\\DLL\\XSTY.dll"),
                            .returnTo = QStringLiteral("Tfrmwsqqs")}),
      drawingsFolder(DefaultDrawingsFolder())
{
    // The argument is the drawing as a PNG address.
    addCommand(QStringLiteral("btnsave"), [this](const QString &drawing) {
        if (keepDrawing(drawing))
            PlayVoice(this->services, SavedPraise, Titles);
    });
    // With a drawing not yet kept, the movie hands it over with the command.
    addCommand(QStringLiteral("btnexit"), [this](const QString &drawing) { leave(drawing); });
}

void Tfrmxsty::FormShow()
{
    GameWindow::FormShow();
    PlayVoice(services, Instructions, Titles);
}

void Tfrmxsty::FormClose(CloseAction &action)
{
    StopVoice(services);
    GameWindow::FormClose(action);
}

// Tells the movie how it went ("1" kept, "0" not) on frame 1, and says so
// in a box when the drawing could not be kept.
bool Tfrmxsty::keepDrawing(const QString &dataAddress)
{
    const SavedDrawing result = SaveDrawing(dataAddress, drawingsFolder, QDateTime::currentDateTime());
    if (result.saved)
        lastSaved_ = result.path;
    Flashbg->SetVariable(Saved, result.saved ? QStringLiteral("1") : QStringLiteral("0"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
    if (!result.saved)
        services.dialogs.message(this,
                                 QStringLiteral("小朋友，你的画这次没有保存好，画板上的画还在。\r\r"
                                                "请爸爸妈妈看看图片文件夹（%1）能不能写入，再点一次保存。")
                                     .arg(drawingsFolder),
                                 QStringLiteral("[小手涂鸦]说明！"), MessageIcon::Warning);
    return result.saved;
}

void Tfrmxsty::leave(const QString &unsavedDrawing)
{
    if (!unsavedDrawing.isEmpty() && !keepDrawing(unsavedDrawing))
        return;
    closeWindow();
}
