/*
 * Runs the quantity practice window: the movie's commands start the practice, report right or
 * wrong answers, switch reading aloud and replay the spoken question. Starting loads the catalogue
 * file into the catalogue practice, resets the counters and shows the first askable question;
 * askNextQuestion shows each following one, and answerTaken moves the practice position on. shown_
 * holds the index of the item on show, or -1 when none is, and speakQuestion and rightAnswerText
 * read only that item.
 */
#include "maths/QuantityWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "maths/OptionQuestion.h"
#include "windows/WrongAnswer.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

namespace {
const QString Titles = QStringLiteral("biaoti");
const QString Catalogue = QStringLiteral("LDGZ_DS");
const QString Topic = QStringLiteral("Topic");
const QString Picture = QStringLiteral("Pic");
// Handed to the practice window as the question delay and the delay after a wrong answer;
// QuestionFrame is the movie frame that shows a question.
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
    : PracticeWindow(services, {.window = {.className = QuantityWindow::InterfaceName,
                                           .caption = QStringLiteral("量的感知"),
                                           .designClient = {596, 424},
                                           .movie = QStringLiteral("Data\\DLL\\SYS9.dll"),
                                           .exitCommand = QStringLiteral("btnexit"),
                                           .returnTo = QStringLiteral("Tfrmsxly"),
                                           .pausesMusic = true,
                                           .stopsVoice = true},
                                .questionMs = QuestionMs,
                                .afterWrongMs = PopupMs}),
      practice_(services, OptionQuestionAttributes())
{
    practice_.setEndBox(QStringLiteral("小朋友，你已经完成本类型的练习了。\r\r是否继续练习呢？\r\r"
                                       "点击[确定]，可重新开始，点击[取消]，将退出本练习！"),
                        QStringLiteral("[ 量的感知 ] 说明！"));
    // Items whose picture name is empty or not a plain file name are never asked.
    practice_.setAskable(hasPicture);
    // Choosing to go on after the last question starts the counters from zero and redraws them.
    practice_.onRestart = [this] { resetCounters(); };
    setCommands({
        {"btn_type", [this](const QString &) { startPractice(); }},
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"btnautoread", [this](const QString &args) { setReadAloud(args); }},
        {"btntopic", [this](const QString &) { speakQuestion(); }},
    });
}

void QuantityWindow::FormShow()
{
    counters_.show(*Flashbg);
    // Reading aloud is switched on each time the window shows, and the movie's switch is set to
    // match before frame 0 of its root runs.
    readAloud_ = true;
    Flashbg->SetVariable(QStringLiteral("bautoread"), QStringLiteral("1"));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
}

void QuantityWindow::startPractice()
{
    catalogueName_ = Catalogue;
    // Pending questions stop before the counters reset and the catalogue reloads, and shown_ stays
    // -1 until showNextQuestion finds an item.
    stopQuestions();
    resetCounters();
    shown_ = -1;
    practice_.load(QStringLiteral("Data\\XML\\") + catalogueName_ + QStringLiteral(".xml"));
    // questionAsked follows only when a question was actually put on screen.
    if (showNextQuestion())
        questionAsked();
}

void QuantityWindow::resetCounters()
{
    counters_.reset();
    counters_.show(*Flashbg);
}

// The practice moves on at once, so the position already names the next
// question while the popup shows this one.
void QuantityWindow::answerTaken(bool right)
{
    Q_UNUSED(right);
    practice_.advance();
}

void QuantityWindow::setReadAloud(const QString &args)
{
    // Any text other than "0" turns reading aloud on.
    readAloud_ = args != u"0";
}

void QuantityWindow::speakQuestion()
{
    // Nothing is spoken before the first question or once the practice has run out.
    if (shown_ >= 0)
        PlayVoice(services, practice_.items().at(shown_).value(Topic), Titles);
}

std::optional<QString> QuantityWindow::rightAnswerText() const
{
    if (shown_ < 0)
        return std::nullopt;
    return RightOptionText(practice_.items().at(shown_));
}

bool QuantityWindow::askNextQuestion()
{
    // Until btn_type has started a practice there is nothing to ask.
    if (catalogueName_.isEmpty())
        return false;
    counters_.show(*Flashbg);
    return showNextQuestion();
}

// The question at the practice position, passing over those without a
// picture; past the last the child starts again or leaves.
bool QuantityWindow::showNextQuestion()
{
    shown_ = ShowNextOptionQuestion(services, *this, practice_, QStringLiteral("LDGZ"));
    if (shown_ < 0)
        return false;
    // The switch is written before the jump, so the question frame sees the current choice.
    Flashbg->SetVariable(QStringLiteral("bautoread"), readAloud_ ? QStringLiteral("1") : QStringLiteral("0"));
    Flashbg->GotoFrame(QuestionFrame);
    Flashbg->Play();
    if (readAloud_)
        speakQuestion();
    return true;
}

std::vector<TourStep> QuantityWindow::tourSteps()
{
    // The tour's one step acts as if the movie had sent btn_type.
    return {{QStringLiteral("question"), [this] { FlashbgFSCommand(QStringLiteral("btn_type"), QString()); }}};
}
