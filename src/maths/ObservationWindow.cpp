/*
 * Runs the observation practice on its movie. Showing the window starts a fresh round. Each next
 * question is drawn into the shared pattern record, written into the movie's variables, and its
 * question frame is called. Movie commands report right and wrong answers to the practice base,
 * switch reading aloud and replay the question's voice.
 */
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
    : PracticeWindow(services, {.window = {.className = ObservationWindow::InterfaceName,
                                           .caption = QStringLiteral("观察与想象"),
                                           .designClient = {772, 358},
                                           .movie = QStringLiteral("Data\\DLL\\GuanCha.dll"),
                                           .exitCommand = QStringLiteral("btnexit"),
                                           .returnTo = QStringLiteral("Tfrmsxly"),
                                           .pausesMusic = true,
                                           .stopsVoice = true},
                                .questionMs = QuestionMs})
{
    setCommands({
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"btnautoread", [this](const QString &args) { setReadAloud(args); }},
        {"btntopic", [this](const QString &) { speakQuestion(); }},
    });
}

void ObservationWindow::FormShow()
{
    counters_.reset();
    pickQuestion();
    // Reading aloud is switched back on at every showing, whatever was chosen last time, and
    // bautoread tells the movie so that its switch matches.
    readAloud_ = true;
    Flashbg->SetVariable(QStringLiteral("bautoread"), QStringLiteral("1"));
    speakQuestion();
    callQuestionFrame();
    questionAsked();
    Flashbg->setFocus();
}

void ObservationWindow::setReadAloud(const QString &args)
{
    // Only the exact text "0" switches reading off; any other argument switches it on.
    readAloud_ = args != u"0";
}

void ObservationWindow::speakQuestion()
{
    PlayVoice(services, services.state.Pattern.ObservationText, Titles);
}

// The record still holds the question just answered.
std::optional<QString> ObservationWindow::rightAnswerText() const
{
    // Stored keys are lowercase; capitals match the option captions A to D set in pickQuestion.
    return services.state.Pattern.PatternKey.toUpper();
}

bool ObservationWindow::askNextQuestion()
{
    pickQuestion();
    callQuestionFrame();
    // The btntopic command speaks the question whatever this setting is.
    if (readAloud_)
        speakQuestion();
    return true;
}

void ObservationWindow::pickQuestion()
{
    PickObservationQuestion(services.random, services.state.Pattern, services.state.MovieAppPath);
    const PatternRecord &question = services.state.Pattern;
    Flashbg->SetVariable(QStringLiteral("strkey"), question.PatternKey);
    Flashbg->SetVariable(QStringLiteral("str_timu"), question.ObservationText);
    // The captions are the fixed letters A to D for every question; only the key, text and picture
    // change from one question to the next.
    for (const char *option : {"a", "b", "c", "d"})
        Flashbg->SetVariable(QStringLiteral("txt") + QLatin1String(option), QString(QLatin1String(option)).toUpper());
    counters_.show(*Flashbg);
    Flashbg->SetVariable(QStringLiteral("str_pic_guancha"), question.PatternPicture);
}

void ObservationWindow::callQuestionFrame()
{
    Flashbg->GotoFrame(QuestionFrame);
    Flashbg->TCallFrame(QStringLiteral("_root"), QuestionFrame);
}

std::vector<TourStep> ObservationWindow::tourSteps()
{
    // The tour moves on by firing the question timer at once instead of waiting for it.
    return {{QStringLiteral("next"), [this] { tim_chuti.fire(); }}};
}
