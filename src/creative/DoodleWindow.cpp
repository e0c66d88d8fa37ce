/*
 * Runs the doodle board. The movie asks to save or to leave through commands, and the window turns
 * the drawing into a PNG through DrawingFile, then reports the result to the movie and to the
 * child. Both commands share keepDrawing: leaving with an unsaved drawing first tries to keep it,
 * and the window closes only when that worked.
 */
#include "creative/DoodleWindow.h"

#include "windows/Voice.h"
#include "creative/DrawingFile.h"
#include "platform/Dialogs.h"

namespace {
const QString Titles = QStringLiteral("biaoti");
const QString Instructions = QStringLiteral("拿起画笔，画一画吧！");
const QString SavedPraise = QStringLiteral("真好看！你的画保存好了。");
const QString Saved = QStringLiteral("str_saved");
} // namespace

DoodleWindow::DoodleWindow(Services &services)
    : ModuleWindow(services, {.className = DoodleWindow::InterfaceName,
                              .caption = QStringLiteral("小手涂鸦"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\XSTY.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmwsqqs"),
                              .stopsVoice = true,
                              .titleBar = true}),
      drawingsFolder(DefaultDrawingsFolder())
{
    addCommand(QStringLiteral("btnsave"), [this](const QString &args) {
        // Praise is spoken only after a successful save; a failed save has already shown its box.
        if (keepDrawing(args))
            PlayVoice(this->services, SavedPraise, Titles);
    });
    // With a drawing not yet kept the argument is not empty.
    addCommand(QStringLiteral("btnexit"), [this](const QString &args) { leave(args); });
}

void DoodleWindow::FormShow()
{
    PlayVoice(services, Instructions, Titles);
}

void DoodleWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
}

// Tells the movie how it went ("1" kept, "0" not) on frame 1, and says so
// in a box when the drawing could not be kept.
QImage DoodleWindow::drawing(const QString &args) const
{
    // An argument starting with "data:" is decoded as a PNG address; any other argument falls back
    // to the paper rectangle.
    if (args.startsWith(u"data:"))
        return PictureFromDataAddress(args);
    const QStringList numbers = Flashbg->GetVariable(QStringLiteral("str_paper")).split(u',');
    if (numbers.size() != 4)
        return {};
    // Text that is not a number reads as 0, giving an empty rectangle and so a null picture, which
    // SaveDrawing refuses.
    QRect paper(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    // Clipped to the movie: "800,400,200,200" on a movie 854 by 480 keeps only 54 by 80.
    paper = paper.intersected(Flashbg->rect());
    return paper.isEmpty() ? QImage() : Flashbg->picture(paper);
}

bool DoodleWindow::keepDrawing(const QString &args)
{
    const SavedDrawing result = SaveDrawing(drawing(args), drawingsFolder, QDateTime::currentDateTime());
    if (result.saved)
        lastSaved_ = result.path;
    // The movie is told the result on frame 1 before the box opens.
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

void DoodleWindow::leave(const QString &unsaved)
{
    if (!unsaved.isEmpty() && !keepDrawing(unsaved))
        return;
    closeWindow();
}
