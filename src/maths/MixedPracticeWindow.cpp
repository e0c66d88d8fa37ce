#include "maths/MixedPracticeWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "maths/OptionQuestion.h"
#include "windows/WrongAnswer.h"
#include "windows/LessonPicture.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

#include <QComboBox>
#include <algorithm>

namespace {
const QString Key = QStringLiteral("strkey");
const QString Picture = QStringLiteral("Pic");
const QString Speak = QStringLiteral("speak");
const QString SoundFolder = QStringLiteral("sndpath");
const QRect CategoryBoxBounds(748, 26, 61, 22);
constexpr int CategoryFontPixels = 9;
constexpr int QuestionMs = 1000;
constexpr int PopupMs = 1;
// The mixed practice encourages with the first four voices only.
constexpr int WrongVoices = 4;

// The menu each subject returns to; the main menu for the others.
QString menuOfHint(const QString &hint)
{
    if (hint == u"数学")
        return QStringLiteral("Tfrmsxly");
    if (hint == u"语文")
        return QStringLiteral("Tfrmywtd");
    if (hint == u"英语")
        return QStringLiteral("Tfrmyygj");
    return QStringLiteral("TfrmMain");
}
} // namespace

MixedPracticeWindow::MixedPracticeWindow(Services &services)
    : ModuleWindow(services, MixedPracticeWindow::InterfaceName, QStringLiteral("综合练习"), {807, 404}),
      tim_chuti(services.clock, QuestionMs),
      practice_(services, OptionQuestionAttributes() + QStringList{Speak, SoundFolder})
{
    practice_.setEndBox(QStringLiteral("小朋友，你已经完成本类型的练习了。\r\r是否继续练习呢？\r\r"
                                       "点击[确定]，可重新练习，点击[取消]，将退出本练习！"),
                        QStringLiteral("[ 综合练习 ] 说明！"));
    practice_.onRestart = [this] { resetCounters(); };
    cmblist = new QComboBox(this);
    cmblist->setObjectName(QStringLiteral("cmblist"));
    cmblist->setEditable(false);
    // activated comes from the child's choice only, never from filling.
    connect(cmblist, &QComboBox::activated, this, [this] { cmblistChange(); });
    tim_chuti.onTick = [this] { tim_chutiTimer(); };
    setCommands({
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"speak", [this](const QString &) { speakQuestion(); }},
        {"btnexit", [this](const QString &) { closeWindow(); }},
    });
}

void MixedPracticeWindow::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\BAS5.dll")));
    ApplyScreenMode(*this, services.state, services.screen);
    PlaceControlInDesignFrame(*cmblist, CategoryBoxBounds, services.state, services.screen);
    ScaleControlFont(*cmblist, CategoryFontPixels, services.state);
    cmblist->raise();
}

// The subject comes from the hint the opener set before showing.
void MixedPracticeWindow::FormShow()
{
    subject_ = MixedSubjectOfHint(hint);
    Flashbg->SetVariable(QStringLiteral("strtype"), subject_.name);
    resetCounters();
    cmblist->clear();
    cmblist->addItems(subject_.categories);
    cmblist->setCurrentIndex(0);
    cmblist->show();
    cmblistChange();
    Flashbg->setFocus();
}

void MixedPracticeWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    tim_chuti.stop();
    if (AppWindow *menu = services.windows.find(menuOfHint(hint)))
        menu->bringBack();
}

// A new category is a new shuffled practice; the counters go on.
void MixedPracticeWindow::cmblistChange()
{
    tim_chuti.stop();
    tim_chuti.takeMark();
    tim_chuti.setInterval(QuestionMs);
    open_ = false;
    shown_ = -1;
    practice_.load(MixedCatalogue(subject_.name, std::max(0, cmblist->currentIndex())));
    showNextQuestion();
}

void MixedPracticeWindow::resetCounters()
{
    counters_.reset();
    counters_.show(*Flashbg);
}

// Each question counts once; the practice moves on at once, so the
// position already names the next question while the popup shows this one.
void MixedPracticeWindow::answered(bool right)
{
    if (!open_)
        return;
    open_ = false;
    TakeAnswer(services, right, counters_, tim_chuti, WrongVoices);
    if (!right)
        tim_chuti.setInterval(PopupMs);
    practice_.advance();
    tim_chuti.start();
}

void MixedPracticeWindow::speakQuestion()
{
    if (shown_ < 0)
        return;
    const CatalogueItem &item = practice_.items().at(shown_);
    if (!item.value(Speak).isEmpty())
        PlayVoice(services, item.value(Speak), item.value(SoundFolder));
}

void MixedPracticeWindow::tim_chutiTimer()
{
    tim_chuti.stop();
    counters_.show(*Flashbg);
    if (tim_chuti.takeMark()) {
        tim_chuti.setInterval(QuestionMs);
        if (shown_ >= 0)
            ShowWrongAnswer(services, practice_.items().at(shown_).value(Key).trimmed().toUpper());
    }
    showNextQuestion();
}

void MixedPracticeWindow::showNextQuestion()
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
    SetOptionQuestion(*Flashbg, item, LessonPicture(services, QStringLiteral("zhlx"), item.value(Picture)));
    Flashbg->SetVariable(Speak, item.value(Speak));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
    open_ = true;
    speakQuestion();
}

std::vector<TourStep> MixedPracticeWindow::tourSteps()
{
    return {{QStringLiteral("category"), [this] {
                 cmblist->setCurrentIndex(std::min(2, cmblist->count() - 1));
                 cmblistChange();
             }}};
}
