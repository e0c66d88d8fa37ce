/*
 * Configures the knowledge classroom with a fixed lesson folder, a return to the main window, list
 * and item geometry, and first and last messages. The base LessonWindow runs the lesson flow
 * itself.
 */
#include "lessons/KnowledgeWindow.h"

// Unlike the category window, this one fixes its folder and its return window in the settings, so
// it needs no lessonFolder or returnToMenu override.
KnowledgeWindow::KnowledgeWindow(Services &services)
    : LessonWindow(services, {
          .window = {.className = KnowledgeWindow::InterfaceName,
                     .caption = QStringLiteral("知识大课堂"),
                     .designClient = {854, 480},
                     .movie = QStringLiteral("Data\\systxt\\KNOW.dat"),
                     .exitCommand = QStringLiteral("btnexit"),
                     .returnTo = QStringLiteral("TfrmMain"),
                     .pausesMusic = true},
          .lessonFolder = QStringLiteral("Data\\RES\\baike"),
          .itemBounds = {84, 84, 456, 342},
          .listWidth = 153,
          .itemHeight = 60,
          .messages = {.title = QStringLiteral("[ %1 ] 学习说明！"),
                       .icon = MessageIcon::Information,
                       .first = QStringLiteral("当前已经是第一个学习内容了！"),
                       .last = QStringLiteral("已经是最后一个学习内容！\r\r你可以通过［目录］按钮进行内容之间的快速浏览与学习！")},
          // The topic starts without taking the keyboard from the window.
          .focusItemOnSelect = false,
      })
{
}

void KnowledgeWindow::FormShow()
{
    // This runs on every show, not only the first, so reopening the window starts the same way as
    // opening it for the first time.
    tag = -1;  // a fresh window: the first lesson replaces nothing
    LessonWindow::FormShow();
}
