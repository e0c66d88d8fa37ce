/*
 * Runs the mixed practice window. FormShow reads the subject from hint, refills the category box
 * and loads its first category. Each category change stops pending questions, loads that
 * category's catalogue into practice_ and shows its first question. ShowNextOptionQuestion returns
 * the index of the item on show, or a negative value when none is left. That index, kept in
 * shown_, gates speaking and the right-answer text. The PracticeWindow base drives answers through
 * answered, askNextQuestion, rightAnswerText and answerTaken.
 */
#include "maths/MixedPracticeWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "maths/OptionQuestion.h"
#include "windows/WrongAnswer.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

#include <QComboBox>
#include <algorithm>

namespace {
// These are catalogue item attributes. Speak and SoundFolder are added to the option attributes
// the practice is built with, because speakQuestion reads them.
const QString Key = QStringLiteral("strkey");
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
    : PracticeWindow(services, {.window = {.className = MixedPracticeWindow::InterfaceName,
                                           .caption = QStringLiteral("综合练习"),
                                           .designClient = {807, 404},
                                           .movie = QStringLiteral("Data\\DLL\\BAS5.dll"),
                                           .exitCommand = QStringLiteral("btnexit")},
                                .questionMs = QuestionMs,
                                .afterWrongMs = PopupMs,
                                .wrongVoices = WrongVoices}),
      practice_(services, OptionQuestionAttributes() + QStringList{Speak, SoundFolder})
{
    practice_.setEndBox(QStringLiteral("小朋友，你已经完成本类型的练习了。\r\r是否继续练习呢？\r\r"
                                       "点击[确定]，可重新练习，点击[取消]，将退出本练习！"),
                        QStringLiteral("[ 综合练习 ] 说明！"));
    // Choosing to restart at the end box sets the counters back to zero as well.
    practice_.onRestart = [this] { resetCounters(); };
    cmblist = new QComboBox(this);
    cmblist->setObjectName(QStringLiteral("cmblist"));
    cmblist->setEditable(false);
    // activated comes from the child's choice only, never from filling.
    connect(cmblist, &QComboBox::activated, this, [this] { cmblistChange(); });
    setCommands({
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"speak", [this](const QString &) { speakQuestion(); }},
    });
}

// The category box sits in the design frame of the window's screen mode.
void MixedPracticeWindow::FormCreate()
{
    ApplyScreenMode(*this, services.state, services.screen);
    // The box is placed after ApplyScreenMode, because its bounds are given in the design frame of
    // that mode.
    PlaceControlInDesignFrame(*cmblist, CategoryBoxBounds, services.state, services.screen);
    ScaleControlFont(*cmblist, CategoryFontPixels, services.state);
    // raise lifts the box above the sibling widgets created before it.
    cmblist->raise();
}

// The subject comes from the hint the opener set before showing.
void MixedPracticeWindow::FormShow()
{
    subject_ = MixedSubjectOfHint(hint);
    Flashbg->SetVariable(QStringLiteral("strtype"), subject_.name);
    // The counters restart on each showing, but a category change keeps them.
    resetCounters();
    cmblist->clear();
    cmblist->addItems(subject_.categories);
    // setCurrentIndex does not emit activated, so the first category is loaded by calling
    // cmblistChange directly.
    cmblist->setCurrentIndex(0);
    cmblist->show();
    cmblistChange();
    Flashbg->setFocus();
}

void MixedPracticeWindow::returnToMenu()
{
    if (AppWindow *menu = services.windows.find(menuOfHint(hint)))
        menu->bringBack();
}

// A new category is a new shuffled practice; the counters go on.
void MixedPracticeWindow::cmblistChange()
{
    stopQuestions();
    shown_ = -1;
    // currentIndex is -1 when the box is empty; max turns that into category 0, which holds every
    // category.
    practice_.load(MixedCatalogue(subject_.name, std::max(0, cmblist->currentIndex())));
    // questionAsked is called only when a question was actually shown.
    if (showNextQuestion())
        questionAsked();
}

void MixedPracticeWindow::resetCounters()
{
    counters_.reset();
    counters_.show(*Flashbg);
}

// The practice moves on at once, so the position already names the next
// question while the popup shows this one.
void MixedPracticeWindow::answerTaken(bool right)
{
    Q_UNUSED(right);
    practice_.advance();
}

void MixedPracticeWindow::speakQuestion()
{
    if (shown_ < 0)
        return;
    const CatalogueItem &item = practice_.items().at(shown_);
    if (!item.value(Speak).isEmpty())
        PlayVoice(services, item.value(Speak), item.value(SoundFolder));
}

std::optional<QString> MixedPracticeWindow::rightAnswerText() const
{
    if (shown_ < 0)
        return std::nullopt;
    // The answer key is trimmed and upper-cased, so a catalogue value of " b " is the same answer
    // as "B".
    return practice_.items().at(shown_).value(Key).trimmed().toUpper();
}

bool MixedPracticeWindow::askNextQuestion()
{
    counters_.show(*Flashbg);
    return showNextQuestion();
}

bool MixedPracticeWindow::showNextQuestion()
{
    shown_ = ShowNextOptionQuestion(services, *this, practice_, QStringLiteral("zhlx"));
    if (shown_ < 0)
        return false;
    // The voice variable comes from practice_.current(), which names the item that has just been
    // shown.
    Flashbg->SetVariable(Speak, practice_.current().value(Speak));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
    speakQuestion();
    return true;
}

std::vector<TourStep> MixedPracticeWindow::tourSteps()
{
    return {{QStringLiteral("category"), [this] {
                 // This picks the third category, or the last one when the box holds fewer than
                 // three. An empty box gives -1, which cmblistChange turns into 0.
                 cmblist->setCurrentIndex(std::min(2, cmblist->count() - 1));
                 cmblistChange();
             }}};
}
