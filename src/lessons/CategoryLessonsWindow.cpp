/*
 * Serves all the lesson categories from one window. The category name, read from shared state at
 * each show, picks a folder code, and that code gives both the lesson folder and the background's
 * "str_type" variable. FormShow loads the lesson list, or clears it for a category that is not
 * known, then selects and plays the first lesson and restarts the background. afterStep sends the
 * type again after each step. returnToMenu turns the opener's hint into a menu window's class
 * name.
 */
#include "lessons/CategoryLessonsWindow.h"

#include "windows/AppState.h"
#include "windows/LessonList.h"
#include "windows/Windows.h"

#include <QHash>

CategoryLessonsWindow::CategoryLessonsWindow(Services &services)
    : LessonWindow(services, {
          .window = {.className = CategoryLessonsWindow::InterfaceName,
                     .caption = QString(),
                     .designClient = {854, 480},
                     .movie = QStringLiteral("Data\\systxt\\DHTY.txt"),
                     .exitCommand = QStringLiteral("btnexit"),
                     .pausesMusic = true},
          .itemBounds = {75, 72, 518, 389},
          .listWidth = 169,
          .fontPixels = 15,
          .messages = {.title = QStringLiteral("[ %1 ] 说明！"),
                       .icon = MessageIcon::Warning,
                       .first = QStringLiteral("已经是第一个学习内容！"),
                       .last = QStringLiteral("已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！")},
      })
{
}

QString CategoryLessonsWindow::folderCode(const QString &category)
{
    // A name outside this table gets an empty code, and lessonFolder and FormShow both treat an
    // empty code as an unknown category.
    static const QHash<QString, QString> codes = {
        {"弟子规", "dzg"},     {"跟我学折纸", "gwxzz"}, {"语文游戏", "ywyx"},   {"轻松说口语", "qssky"},
        {"童话故事", "tonghua"}, {"趣味游戏", "qwyx"},   {"寓言故事", "cstory"}, {"数学游戏", "sxyx"},
        {"英语故事", "estory"}, {"数学讲堂", "sxjt"},    {"快乐连线", "kllx"},   {"图形天地", "txtd"},
        {"布置与装扮", "bzyzb"}, {"七巧板", "qqb"},      {"趣味填色", "qwts"},   {"空间与方位", "kjyfw"},
    };
    return codes.value(category);
}

QString CategoryLessonsWindow::lessonFolder() const
{
    const QString code = folderCode(category_);
    // For example, "dzg" gives "Data\RES\dzg"; an unknown category gives an empty folder instead
    // of a bare "Data\RES\" path.
    return code.isEmpty() ? QString() : QStringLiteral("Data\\RES\\") + code;
}

// A category the window does not know has no lessons to show: its list
// stays empty rather than playing another category's movies.
void CategoryLessonsWindow::FormShow()
{
    category_ = services.state.LessonCategory;
    setWindowTitle(category_);
    lbList->placeAt(0, 0, services.state.MainClientHeight);
    // The check comes before loadLessons, so an unknown category never loads the lesson list of
    // whatever folder came before it.
    if (folderCode(category_).isEmpty()) {
        XMLRead.clear();
        lbList->clear();
    } else {
        loadLessons();
    }
    // Only a list that is not empty selects row 0 and sets a title; with no lessons the background
    // keeps whatever title it had.
    if (lessonCount() > 0) {
        lbList->setCurrentRow(0);
        lbListClick();
        Flashbg->SetVariable(QStringLiteral("str_biaoti"), titleText(lessonName(0)));
    }
    // Sent whether or not lessons exist, so an unknown category passes an empty code to the movie.
    Flashbg->SetVariable(QStringLiteral("str_type"), folderCode(category_));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    if (itemMovie())
        itemMovie()->setFocus();
    // The item movie gets focus first, and the background takes it last, so keyboard focus ends on
    // the background.
    Flashbg->setFocus();
}

void CategoryLessonsWindow::afterStep()
{
    // The code goes out again before the base step handling, so the background has the category
    // after every step.
    Flashbg->SetVariable(QStringLiteral("str_type"), folderCode(category_));
    LessonWindow::afterStep();
}

void CategoryLessonsWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    stopLesson();
}

void CategoryLessonsWindow::returnToMenu()
{
    static const QHash<QString, QString> menus = {
        {"frmyygj", "Tfrmyygj"}, {"frmywtd", "Tfrmywtd"}, {"frmwsqqs", "Tfrmwsqqs"},
        {"frmsxly", "Tfrmsxly"}, {"frmyzxly", "Tfrmyzxly"},
    };
    // A hint missing from the table looks up an empty class name; bringBack runs only when find
    // yields a window.
    if (AppWindow *menu = services.windows.find(menus.value(hint)))
        menu->bringBack();
}
