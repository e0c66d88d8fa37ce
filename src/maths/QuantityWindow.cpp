#include "maths/QuantityWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "maths/OptionQuestion.h"
#include "windows/WrongAnswer.h"
#include "windows/LessonPicture.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

namespace {
const QString Titles = QStringLiteral("biaoti");
const QString Catalogue = QStringLiteral("LDGZ_DS");
const QString Topic = QStringLiteral("Topic");
const QString Picture = QStringLiteral("Pic");
constexpr int QuestionMs = 2000;
constexpr int PopupMs = 1;
constexpr int QuestionFrame = 3;

// A picture name that can stand in a path: not empty, no folders.
bool hasPicture(const CatalogueItem &item)
{
    const QString name = item.value(Picture);
    return !name.isEmpty() && DataFolder::isPlainName(name);
}
} // namespace

QuantityWindow::QuantityWindow(Services &services)
    : ModuleWindow(services, QuantityWindow::InterfaceName, QStringLiteral("量的感知"), {596, 424}),
      tim_chuti(services.clock, QuestionMs),
      practice_(services, OptionQuestionAttributes())
{
    practice_.setEndBox(QStringLiteral("小朋友，你已经完成本类型的练习了。\r\r是否继续练习呢？\r\r"
                                       "点击[确定]，可重新开始，点击[取消]，将退出本练习！"),
                        QStringLiteral("[ 量的感知 ] 说明！"));
    practice_.setAskable(hasPicture);
    practice_.onRestart = [this] { resetCounters(); };
    tim_chuti.onTick = [this] { tim_chutiTimer(); };
    setCommands({
        {"btn_type", [this](const QString &) { startPractice(); }},
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"btnautoread", [this](const QString &args) { setReadAloud(args); }},
        {"btntopic", [this](const QString &) { speakQuestion(); }},
        {"btnexit", [this](const QString &) { closeWindow(); }},
    });
}

void QuantityWindow::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\SYS9.dll")));
    ApplyScreenMode(*this, services.state, services.screen);
}

void QuantityWindow::FormShow()
{
    counters_.show(*Flashbg);
    readAloud_ = true;
    Flashbg->SetVariable(QStringLiteral("bautoread"), QStringLiteral("1"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    ModuleMusic::shown(services);
    applyShowConventions();
}

void QuantityWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    tim_chuti.stop();
    StopVoice(services);
    ModuleMusic::closed(services);
    returnToOpener(QStringLiteral("Tfrmsxly"));
}

void QuantityWindow::startPractice()
{
    catalogueName_ = Catalogue;
    tim_chuti.stop();
    tim_chuti.takeMark();
    tim_chuti.setInterval(QuestionMs);
    resetCounters();
    open_ = false;
    shown_ = -1;
    practice_.load(QStringLiteral("Data\\XML\\") + catalogueName_ + QStringLiteral(".xml"));
    showNextQuestion();
}

void QuantityWindow::resetCounters()
{
    counters_.reset();
    counters_.show(*Flashbg);
}

// Each question counts once; the practice moves on at once, so the
// position already names the next question while the popup shows this one.
void QuantityWindow::answered(bool right)
{
    if (!open_)
        return;
    open_ = false;
    TakeAnswer(services, right, counters_, tim_chuti);
    if (!right)
        tim_chuti.setInterval(PopupMs);
    practice_.advance();
    tim_chuti.start();
}

void QuantityWindow::setReadAloud(const QString &args)
{
    readAloud_ = args != u"0";
}

void QuantityWindow::speakQuestion()
{
    if (shown_ >= 0)
        PlayVoice(services, practice_.items().at(shown_).value(Topic), Titles);
}

void QuantityWindow::tim_chutiTimer()
{
    tim_chuti.stop();
    if (tim_chuti.takeMark()) {
        tim_chuti.setInterval(QuestionMs);
        if (shown_ >= 0)
            ShowWrongAnswer(services, RightOptionText(practice_.items().at(shown_)));
    }
    if (catalogueName_.isEmpty())
        return;
    counters_.show(*Flashbg);
    showNextQuestion();
}

// The question at the practice position, passing over those without a
// picture; past the last the child starts again or leaves.
void QuantityWindow::showNextQuestion()
{
    switch (practice_.turn(this)) {
    case CataloguePractice::Turn::Ended:
        closeWindow();
        return;
    case CataloguePractice::Turn::Empty:
        shown_ = -1;
        return;
    case CataloguePractice::Turn::Ask:
        break;
    }
    shown_ = practice_.currentIndex();
    const CatalogueItem &item = practice_.current();
    SetOptionQuestion(*Flashbg, item, LessonPicture(services, QStringLiteral("LDGZ"), item.value(Picture)));
    Flashbg->SetVariable(QStringLiteral("bautoread"), readAloud_ ? QStringLiteral("1") : QStringLiteral("0"));
    Flashbg->GotoFrame(QuestionFrame);
    Flashbg->Play();
    open_ = true;
    if (readAloud_)
        speakQuestion();
}

std::vector<TourStep> QuantityWindow::tourSteps()
{
    return {{QStringLiteral("question"), [this] { FlashbgFSCommand(QStringLiteral("btn_type"), QString()); }}};
}
