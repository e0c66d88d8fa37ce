/*
 * Idiom lessons on the shared lesson window, plus follow-reading. When it is on, the timliandu
 * timer counts ticks and, once a lesson's kjframe length is nearly reached, selects the next
 * lesson, wrapping to the first after the last. Each shown lesson resets the count and reads its
 * explanation, example and length from the catalogue.
 */
#include "chinese/IdiomsWindow.h"

#include "windows/LessonList.h"
#include "catalogue/CatalogueLookup.h"

namespace {

LessonWindowSetup idioms()
{
    return {
        .window = {.className = IdiomsWindow::InterfaceName,
                   .caption = QStringLiteral("学成语"),
                   .designClient = {854, 480},
                   .movie = QStringLiteral("Data\\DLL\\SYS6.dll"),
                   .exitCommand = QStringLiteral("btnexit"),
                   .returnTo = QStringLiteral("Tfrmywtd"),
                   .pausesMusic = true},
        .lessonFolder = QStringLiteral("Data\\RES\\cy"),
        .itemBounds = {33, 78, 520, 390},
        .messages = {.title = QStringLiteral("学习提示！"),
                     .icon = MessageIcon::Warning,
                     .first = QStringLiteral("当前已经是第一个学习内容了！"),
                     .last = QStringLiteral("已经是最后一个学习内容，你可以通过［目录］按钮进行内容之间的快速浏览与学习！")},
    };
}

} // namespace

IdiomsWindow::IdiomsWindow(Services &services) : LessonWindow(services, idioms()), timliandu(services.clock, 1000)
{
    timliandu.onTick = [this] { timlianduTimer(); };
    addCommand(QStringLiteral("chkAuto"), [this](const QString &) { followReading(true); });
    addCommand(QStringLiteral("chkNotAuto"), [this](const QString &) { followReading(false); });
}

void IdiomsWindow::FormShow()
{
    // Follow-reading starts off each time the window shows.
    followReading(false);
    LessonWindow::FormShow();
}

void IdiomsWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    followReading(false);
}

void IdiomsWindow::followReading(bool on)
{
    timliandu.setEnabled(on);
    // Turning it off also resets the count, so turning it on again waits a full lesson.
    if (!on)
        ticks_ = 0;
}

void IdiomsWindow::lessonShown(int index, const QString &name)
{
    LessonWindow::lessonShown(index, name);
    ticks_ = 0;
    auto attribute = [&](const char *name_) {
        return ReadCatalogueItemAttribute(XMLRead, QStringLiteral("ChineseName"), name, QString::fromLatin1(name_));
    };
    Flashbg->SetVariable(QStringLiteral("str_jieshi"), attribute("jieshi"));
    Flashbg->SetVariable(QStringLiteral("str_liju"), attribute("liju"));
    bool number = false;
    // A missing or non-numeric kjframe gives 0, and any value up to 2 makes follow-reading move on
    // at every tick.
    kjframe_ = attribute("kjframe").trimmed().toInt(&number);
    if (!number)
        kjframe_ = 0;
}

// A step is a selection, not a Getrec: no frame is called. After the last
// lesson it goes on with the first.
void IdiomsWindow::timlianduTimer()
{
    // Example: kjframe 10 moves on when the count reaches 8, the ninth tick after a reset; the
    // increment below then leaves the count at 1.
    if (ticks_ >= kjframe_ - 2 && lessonCount() > 0) {
        lbList->setCurrentRow(currentIndex() + 1 < lessonCount() ? currentIndex() + 1 : 0);
        ticks_ = 0;
        lbListClick();
    }
    ++ticks_;
}
