#include "maths/ObservationWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/Voice.h"
#include "windows/WrongAnswer.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"
#include "maths/ObservationQuestions.h"

namespace {
const QString Titles = QStringLiteral("biaoti");
constexpr int QuestionMs = 2000;
constexpr int QuestionFrame = 1;
} // namespace

ObservationWindow::ObservationWindow(Services &services)
    : ModuleWindow(services, ObservationWindow::InterfaceName, QStringLiteral("观察与想象"), {772, 358}),
      tim_chuti(services.clock, QuestionMs)
{
    tim_chuti.onTick = [this] { tim_chutiTimer(); };
    setCommands({
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"btnautoread", [this](const QString &args) { setReadAloud(args); }},
        {"btntopic", [this](const QString &) { speakQuestion(); }},
        {"btnexit", [this](const QString &) { closeWindow(); }},
    });
}

void ObservationWindow::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\GuanCha.dll")));
}

void ObservationWindow::FormShow()
{
    applyShowConventions();
    counters_.reset();
    pickQuestion();
    readAloud_ = true;
    Flashbg->SetVariable(QStringLiteral("bautoread"), QStringLiteral("1"));
    speakQuestion();
    callQuestionFrame();
    ModuleMusic::shown(services);
    Flashbg->setFocus();
}

// Hidden, not freed: a question still on its way must neither speak nor
// open the popup over the menu.
void ObservationWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    tim_chuti.stop();
    tim_chuti.takeMark();
    open_ = false;
    StopVoice(services);
    ModuleMusic::closed(services);
    returnToOpener(QStringLiteral("Tfrmsxly"));
}

// Each question counts once: further taps before the next one count for
// nothing.
void ObservationWindow::answered(bool right)
{
    if (!open_)
        return;
    open_ = false;
    TakeAnswer(services, right, counters_, tim_chuti);
    tim_chuti.start();
}

void ObservationWindow::setReadAloud(const QString &args)
{
    readAloud_ = args != u"0";
}

void ObservationWindow::speakQuestion()
{
    PlayVoice(services, services.state.Pattern.ObservationText, Titles);
}

void ObservationWindow::tim_chutiTimer()
{
    tim_chuti.stop();
    // The record still holds the question just answered.
    if (tim_chuti.takeMark())
        ShowWrongAnswer(services, services.state.Pattern.PatternKey.toUpper());
    pickQuestion();
    callQuestionFrame();
    if (readAloud_)
        speakQuestion();
}

void ObservationWindow::pickQuestion()
{
    PickObservationQuestion(services.random, services.state.Pattern, services.state.MovieAppPath);
    const PatternRecord &question = services.state.Pattern;
    Flashbg->SetVariable(QStringLiteral("strkey"), question.PatternKey);
    Flashbg->SetVariable(QStringLiteral("str_timu"), question.ObservationText);
    for (const char *option : {"a", "b", "c", "d"})
        Flashbg->SetVariable(QStringLiteral("txt") + QLatin1String(option), QString(QLatin1String(option)).toUpper());
    counters_.show(*Flashbg);
    Flashbg->SetVariable(QStringLiteral("str_pic_guancha"), question.PatternPicture);
}

void ObservationWindow::callQuestionFrame()
{
    Flashbg->GotoFrame(QuestionFrame);
    Flashbg->TCallFrame(QStringLiteral("_root"), QuestionFrame);
    open_ = true;
}

std::vector<TourStep> ObservationWindow::tourSteps()
{
    return {{QStringLiteral("next"), [this] { tim_chutiTimer(); }}};
}
