/*
 * Runs the poem quiz over a CataloguePractice holding the catalogue's questions and a position.
 * showQuestion copies the current item's fields into movie variables of the same names. The movie
 * reports right or wrong; a right answer praises, advances the position and starts tim_chuti,
 * whose single tick shows the next question. While that timer runs, answers are ignored, and
 * stepping allows for the position having already moved.
 */
#include "chinese/PoemPracticeWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "windows/LessonWindow.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

namespace {
const QString Title = QStringLiteral("[ 古诗练习 ] 说明！");
// Catalogue field names, also used as the names of the movie variables they fill.
const QStringList Fields = {"Topic", "strkey", "stra", "strb", "strc", "strd"};
} // namespace

PoemPracticeWindow::PoemPracticeWindow(Services &services)
    : ModuleWindow(services, {.className = PoemPracticeWindow::InterfaceName,
                              .caption = QStringLiteral("古诗练习"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\SYS8.dll")}),
      tim_chuti(services.clock, 1000), practice_(services, Fields)
{
    practice_.setEndBox(QStringLiteral("小朋友，当前已经是最后一题啦~\r\r是否继续练习呢？\r\r"
                                       "点击[确定]，可重新练习，点击[取消]，将退出本练习！"),
                        Title);
    // Stopping inside the tick makes the timer fire once per start.
    tim_chuti.onTick = [this] {
        tim_chuti.stop();
        showQuestion();
    };
    setCommands({
        {"btnright", [this](const QString &) { answeredRight(); }},
        {"btn_wrong", [this](const QString &) { answeredWrong(); }},
        {"btnnext", [this](const QString &) { step(+1); }},
        {"btnprev", [this](const QString &) { step(-1); }},
        {"btnexit", [this](const QString &) { closeWindow(); }},
    });
}

void PoemPracticeWindow::FormShow()
{
    practice_.load(QStringLiteral("Data\\XML\\学古诗练习.xml"));
    showQuestion();
}

void PoemPracticeWindow::FormClose(CloseAction &action)
{
    // Stops a pending tick so that it cannot show a question on a window that is closing.
    tim_chuti.stop();
    action = CloseAction::Free;
}

void PoemPracticeWindow::returnToMenu()
{
    AppWindow *poems = services.windows.findShown(QStringLiteral("Tfrmxgs"));
    if (poems) {
        poems->bringBack();
        // Only a lesson window replays; any other shown window is just brought back.
        if (auto *lessons = qobject_cast<LessonWindow *>(poems))
            lessons->lbListClick();  // the poem that the practice stopped plays again
    }
}

void PoemPracticeWindow::showQuestion()
{
    // Stepping back from the first question gives -1. The position returns to 0, and the question
    // on show stays without a redraw.
    if (practice_.position() < 0) {
        services.dialogs.message(this, QStringLiteral("当前已经是第一题！"), Title, MessageIcon::Warning);
        practice_.setPosition(0);
        return;
    }
    // An empty catalogue and a run that turn reports as ended both close the practice.
    switch (practice_.turn(this)) {
    case CataloguePractice::Turn::Empty:
    case CataloguePractice::Turn::Ended:
        closeWindow();
        return;
    case CataloguePractice::Turn::Ask:
        break;
    }
    const CatalogueItem &question = practice_.current();
    for (const QString &field : Fields)
        Flashbg->SetVariable(field, question.value(field));
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString::number(practice_.size()));
    // Shown 1-based, so position 0 reads as question 1.
    Flashbg->SetVariable(QStringLiteral("txt_cur"), QString::number(practice_.position() + 1));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
}

// While the praise plays the next question is on its way; answers to the
// old one count for nothing.
void PoemPracticeWindow::answeredRight()
{
    if (tim_chuti.isEnabled())
        return;
    Praise(services);
    practice_.advance();
    tim_chuti.start();
}

void PoemPracticeWindow::answeredWrong()
{
    if (tim_chuti.isEnabled())
        return;
    // A wrong answer neither counts nor moves the position; it only plays a voice.
    PlayVoice(services, QStringLiteral("think%1").arg(services.random.draw(7)), QStringLiteral("bguse"));
}

// During the praise the position already points at the next question:
// "next" shows it at once rather than skip it, "back" returns to the one
// just answered.
void PoemPracticeWindow::step(int by)
{
    const bool nextOnItsWay = tim_chuti.isEnabled();
    tim_chuti.stop();
    // Example: after question 3 (0-based) is answered the position is already 4, so next shows 4
    // as it stands and back sets 3.
    if (!(nextOnItsWay && by > 0))
        practice_.setPosition(practice_.position() + by);
    showQuestion();
}
