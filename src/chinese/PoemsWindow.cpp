/*
 * Poem lessons on the shared lesson window. The lesson title is the poem's name itself, and one
 * added command opens the poem practice as a child window.
 */
#include "chinese/PoemsWindow.h"

#include "windows/Windows.h"

namespace {

LessonWindowSetup poems()
{
    return {
        .window = {.className = PoemsWindow::InterfaceName,
                   .caption = QStringLiteral("学古诗"),
                   .designClient = {854, 480},
                   .movie = QStringLiteral("Data\\DLL\\SYS7.dll"),
                   .exitCommand = QStringLiteral("btnexit"),
                   .returnTo = QStringLiteral("Tfrmywtd"),
                   .pausesMusic = true},
        .lessonFolder = QStringLiteral("Data\\RES\\gushi"),
        .itemBounds = {83, 72, 518, 389},
        .messages = {.title = QStringLiteral("[ %1 ] 说明！"),
                     .icon = MessageIcon::Warning,
                     .first = QStringLiteral("已经是第一个学习内容！"),
                     .last = QStringLiteral("已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！\r\r"
                                            "也可以点击［练习］按钮进入练习模式！")},
    };
}

} // namespace

PoemsWindow::PoemsWindow(Services &services) : LessonWindow(services, poems())
{
    // Adds btnexcise to the commands the lesson window already handles.
    addCommand(QStringLiteral("btnexcise"), [this](const QString &) { openPractice(); });
}

// The lesson stops while the child practises; the practice, when it closes,
// brings this window back and plays the current poem again.
void PoemsWindow::openPractice()
{
    // The lesson stops before the practice opens, so the poem does not play under it; if createNew
    // returns null, nothing opens and the lesson stays stopped.
    stopLesson();
    if (AppWindow *practice = services.windows.createNew(QStringLiteral("TfrmXGS_Prac")))
        openChild(practice);
}
