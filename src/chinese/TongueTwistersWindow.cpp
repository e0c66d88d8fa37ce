/*
 * Runs tongue-twister lessons from the Data\RES\rkl folder through LessonWindow, which moves
 * between lessons and raises the first and last warnings built from the messages given here. Each
 * lesson's movie is blanked, rewound and played once the base class has shown it.
 */
#include "chinese/TongueTwistersWindow.h"

TongueTwistersWindow::TongueTwistersWindow(Services &services)
    : LessonWindow(services, {
          .window = {.className = TongueTwistersWindow::InterfaceName,
                     .caption = QStringLiteral("绕口令"),
                     .designClient = {854, 480},
                     .movie = QStringLiteral("Data\\systxt\\RKL.txt"),
                     .exitCommand = QStringLiteral("btnexit"),
                     .returnTo = QStringLiteral("Tfrmywtd"),
                     .pausesMusic = true},
          .lessonFolder = QStringLiteral("Data\\RES\\rkl"),
          .itemBounds = {84, 84, 456, 342},
          .messages = {.title = QStringLiteral("[ %1 ] 说明！"),
                       .icon = MessageIcon::Warning,
                       .first = QStringLiteral("已经是第一个学习内容！"),
                       .last = QStringLiteral("已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！")},
          .itemCommands = false,
      })
{
}

void TongueTwistersWindow::lessonShown(int index, const QString &name)
{
    LessonWindow::lessonShown(index, name);
    // str_banquan gets one ideographic space (U+3000), as in the recitation window.
    itemMovie()->SetVariable(QStringLiteral("str_banquan"), QStringLiteral("\u3000"));
    itemMovie()->GotoFrame(0);
    itemMovie()->Play();
}
