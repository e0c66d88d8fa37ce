/*
 * Drives the number-learning window. Movie commands start one of three exercises: counting within
 * ten, listening, or a comprehensive mix. Each right answer gives praise and then asks the next
 * question of the same exercise; counting and listening wait for a timer, while the mix asks at
 * once. AskNumberQuestion fills services.state.Question through questions_, copies it into movie
 * variables and jumps the movie to the question's frame. asked_ is set whenever a question has
 * gone out.
 */
#include "maths/NumberLearningWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/Voice.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

#include <QFileInfo>

namespace {

const QString Feedback = QStringLiteral("bguse");
const QString Titles = QStringLiteral("biaoti");

// The mixed practice by a draw of 16; -1 asks nothing.
int comprehensiveFrame(int draw)
{
    // Six of the sixteen draws ask a comparison, three ask a number row and six ask counting
    // within twenty. Only 15 falls through to -1.
    switch (draw) {
    case 0: case 1: case 2: case 3: case 7: case 9:
        return NumberLearningWindow::Comparison;
    case 4: case 10: case 13:
        return NumberLearningWindow::NumberRow;
    case 5: case 6: case 8: case 11: case 12: case 14:
        return NumberLearningWindow::CountingWithin20;
    default:
        return -1;
    }
}

} // namespace

NumberLearningWindow::NumberLearningWindow(Services &services)
    : ModuleWindow(services, {.className = NumberLearningWindow::InterfaceName,
                              .caption = QStringLiteral("数的学习"),
                              .designClient = {794, 471},
                              .movie = QStringLiteral("Data\\DLL\\BAS10.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmsxly"),
                              .pausesMusic = true}),
      tim_xueshuzi(services.clock, 1500), tim_100rz(services.clock, 1500),
      questions_(services.random, services.state.Question, services.state.MovieAppPath)
{
    tim_xueshuzi.onTick = [this] {
        // Each timer stops itself on its first tick, so one right answer asks exactly one next
        // question.
        tim_xueshuzi.stop();
        AskNumberQuestion(CountingWithin10);
    };
    tim_100rz.onTick = [this] {
        tim_100rz.stop();
        askListeningQuestion();
    };
    setCommands({
        {"btn_wrong",
         [this](const QString &) {
             if (answerable())
                 PlayVoice(this->services, QStringLiteral("think%1").arg(this->services.random.draw(7)), Feedback);
         }},
        {"btn_biaoti", [this](const QString &) { speakQuestion(); }},
        {"btnright",
         [this](const QString &) {
             if (!answerable())
                 return;
             Praise(this->services);
             tim_xueshuzi.start();
         }},
        {"btnright_100",
         [this](const QString &) {
             if (!answerable())
                 return;
             Praise(this->services);
             tim_100rz.start();
         }},
        {"btn_lian_100",
         [this](const QString &) {
             // Pending timers are stopped first, so that a question queued by an earlier right
             // answer cannot replace the one asked here.
             stopPendingQuestions();
             askListeningQuestion();
         }},
        {"btn_lian_xueshuzi",
         [this](const QString &) {
             stopPendingQuestions();
             AskNumberQuestion(CountingWithin10);
         }},
        {"speak", [this](const QString &args) { PlayVoice(this->services, args, QStringLiteral("Number")); }},
        {"btn_zonghe",
         [this](const QString &) {
             stopPendingQuestions();
             askComprehensiveQuestion();
         }},
        {"btn_zonghe_right",
         [this](const QString &) {
             if (!answerable())
                 return;
             Praise(this->services);
             askComprehensiveQuestion();
         }},
    });
}

void NumberLearningWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Stopping the timers on close keeps a queued question from reaching the closed window.
    stopPendingQuestions();
}

void NumberLearningWindow::AskNumberQuestion(int frame)
{
    switch (frame) {
    case CountingWithin10:
        questions_.MakeCountingQuestion(10, 10);
        break;
    case Comparison: {
        // The upper bound is one of 20, 30, 40, 50 or 60, and the lower bound is 0 to 10.
        const int upper = 20 + 10 * services.random.draw(5);
        const int lower = services.random.draw(11);
        questions_.MakeCompareQuestion(0, 100, lower, upper);
        break;
    }
    case NumberRow:
        questions_.MakeNumberRowQuestion(0, 71, services.random.draw(2));
        break;
    case CountingWithin20:
        questions_.MakeCountingQuestion(19, 21);
        break;
    default:
        // A frame with no question kind returns before any movie variable changes.
        return;
    }
    const QuestionRecord &q = services.state.Question;
    for (int i = 0; i < 6; ++i)
        Flashbg->SetVariable(QStringLiteral("txt%1").arg(i + 1), q.OptionTexts[i]);
    // A number row shows itself in txt1..txt6 and offers its choices apart.
    const int firstChoice = frame == NumberRow ? 6 : 0;
    const QString choices[] = {QStringLiteral("stra"), QStringLiteral("strb"), QStringLiteral("strc"), QStringLiteral("strd")};
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(choices[i], q.OptionTexts[firstChoice + i]);
    Flashbg->SetVariable(QStringLiteral("txt_timu"), q.QuestionText);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.AnswerKey);
    Flashbg->SetVariable(QStringLiteral("str_pic_shuzi"), q.QuestionPicture);
    Flashbg->GotoFrame(frame);
    Flashbg->TCallFrame(QStringLiteral("_root"), frame);
    asked_ = true;
    speakQuestion();
}

void NumberLearningWindow::askListeningQuestion()
{
    const QString number = questions_.MakeListenQuestion();
    const QuestionRecord &q = services.state.Question;
    Flashbg->SetVariable(QStringLiteral("str_number"), number);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.AnswerKey);
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QStringLiteral("txt%1").arg(i + 1), q.OptionTexts[i]);
    asked_ = true;
    // The listening question is spoken by playing the number's own voice from the Number folder.
    PlayVoice(services, number, QStringLiteral("Number"));
}

// One draw in sixteen names no kind; it is drawn again, so that the movie,
// which waits for a question, always gets one.
void NumberLearningWindow::askComprehensiveQuestion()
{
    int frame = -1;
    while (frame < 0)
        frame = comprehensiveFrame(services.random.draw(16));
    AskNumberQuestion(frame);
}

// The question's own voice when there is one, else the general one: texts
// that hold numbers have a voice only where one was made for them.
void NumberLearningWindow::speakQuestion()
{
    const QString text = services.state.Question.QuestionText;
    const QString own = services.data.resolveName(QStringLiteral("Data\\sound\\") + Titles, text, QStringLiteral(".mp3"));
    PlayVoice(services, !own.isEmpty() && QFileInfo::exists(own) ? text : QStringLiteral("TY1"), Titles);
}

std::vector<TourStep> NumberLearningWindow::tourSteps()
{
    return {
        {QStringLiteral("counting"), [this] { AskNumberQuestion(CountingWithin10); }},
        {QStringLiteral("comparison"), [this] { AskNumberQuestion(Comparison); }},
        {QStringLiteral("row"), [this] { AskNumberQuestion(NumberRow); }},
        {QStringLiteral("counting20"), [this] { AskNumberQuestion(CountingWithin20); }},
        {QStringLiteral("listening"), [this] { FlashbgFSCommand(QStringLiteral("btn_lian_100"), QString()); }},
    };
}

void NumberLearningWindow::stopPendingQuestions()
{
    tim_xueshuzi.stop();
    tim_100rz.stop();
}
