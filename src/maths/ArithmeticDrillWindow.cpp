#include "maths/ArithmeticDrillWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/Voice.h"
#include "windows/WrongAnswer.h"
#include "platform/DataFolder.h"

namespace {

const QString FirstOperation = QStringLiteral("加法");
constexpr int FirstRange = 10;
constexpr int FirstQuestionMs = 20;
constexpr int NextQuestionMs = 2000;
constexpr int AfterWrongMs = 1;

using Generator = void (ArithmeticQuestions::*)(int);

struct Operation {
    QString name;
    Generator make;
};

const std::vector<Operation> &operations()
{
    static const std::vector<Operation> table = {
        {QStringLiteral("加法"), &ArithmeticQuestions::MakeAdditionQuestion},
        {QStringLiteral("减法"), &ArithmeticQuestions::MakeSubtractionQuestion},
        {QStringLiteral("乘法"), &ArithmeticQuestions::MakeMultiplicationQuestion},
        {QStringLiteral("除法"), &ArithmeticQuestions::MakeDivisionQuestion},
        {QStringLiteral("加减"), &ArithmeticQuestions::MakeAddSubQuestion},
        {QStringLiteral("加减乘除"), &ArithmeticQuestions::MakeMixedQuestion},
    };
    return table;
}

// The ranges the chooser offers.
bool isOfferedRange(int range)
{
    return range == 10 || range == 20 || range == 50 || range == 100;
}

} // namespace

ArithmeticDrillWindow::ArithmeticDrillWindow(Services &services)
    : ModuleWindow(services, ArithmeticDrillWindow::InterfaceName, QStringLiteral("数的运算"), {582, 437}),
      tim_chuti(services.clock, FirstQuestionMs), Timer1(services.clock, 800),
      questions_(services.random, services.state.Question, services.state.MovieAppPath)
{
    tim_chuti.onTick = [this] { tim_chutiTimer(); };
    Timer1.onTick = [this] {
        Timer1.stop();
        PlayVoice(this->services, QStringLiteral("sdys"), QStringLiteral("biaoti"));
    };
    setCommands({
        {"btnexit", [this](const QString &) { closeWindow(); }},
        {"btn_yunsuan", [this](const QString &) { startPractice(FirstOperation, FirstRange); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btn_next", [this](const QString &) { skip(); }},
        {"btn_fanwei", [this](const QString &args) { chooseRange(args); }},
    });
}

const QStringList &ArithmeticDrillWindow::operationNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (const Operation &operation : operations())
            all << operation.name;
        return all;
    }();
    return names;
}

void ArithmeticDrillWindow::FormCreate()
{
    Flashbg->PutMovie(services.data.resolve(QStringLiteral("Data\\DLL\\BAS1.dll")));
}

void ArithmeticDrillWindow::FormShow()
{
    applyShowConventions();
    ModuleMusic::shown(services);
}

void ArithmeticDrillWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    tim_chuti.stop();
    Timer1.stop();
    ModuleMusic::closed(services);
    returnToOpener(QStringLiteral("Tfrmsxly"));
}

void ArithmeticDrillWindow::startPractice(const QString &operation, int range)
{
    services.state.DrillOperation = operation;
    Timer1.start();
    tim_chuti.setInterval(FirstQuestionMs);
    range_ = range;
    counters_.reset();
    open_ = false;
    tim_chuti.start();
}

// The chooser sends the operation and the range, as "减法,20"; anything
// else leaves the practice as it is.
void ArithmeticDrillWindow::chooseRange(const QString &args)
{
    const QStringList parts = args.split(u',');
    if (parts.size() != 2 || !operationNames().contains(parts[0].trimmed()))
        return;
    bool number = false;
    const int range = parts[1].trimmed().toInt(&number);
    if (!number || !isOfferedRange(range))
        return;
    startPractice(parts[0].trimmed(), range);
}

// Each question counts once: taps after its answer, or before the first
// question, count for nothing.
void ArithmeticDrillWindow::answered(bool right)
{
    if (!open_)
        return;
    open_ = false;
    if (right) {
        counters_.countRight();
    } else {
        counters_.countWrong();
        tim_chuti.setInterval(AfterWrongMs);
        tim_chuti.markAnswer();
    }
    tim_chuti.start();
}

void ArithmeticDrillWindow::skip()
{
    open_ = false;
    tim_chuti.start();
}

void ArithmeticDrillWindow::tim_chutiTimer()
{
    tim_chuti.stop();
    if (tim_chuti.interval() != NextQuestionMs)
        tim_chuti.setInterval(NextQuestionMs);
    // The record still holds the question just answered wrongly.
    if (tim_chuti.takeMark())
        ShowWrongAnswer(services, services.state.Question.AnswerKey);
    if (!makeQuestion())
        return;
    const QuestionRecord &q = services.state.Question;
    Flashbg->SetVariable(QStringLiteral("txt_timu"), q.QuestionText);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.AnswerKey);
    Flashbg->SetVariable(QStringLiteral("str_input"), QString());
    counters_.show(*Flashbg);
    Flashbg->GotoFrame(q.QuestionFrame);
    open_ = true;
}

std::vector<TourStep> ArithmeticDrillWindow::tourSteps()
{
    auto ask = [this](const QString &choice) {
        return [this, choice] {
            FlashbgFSCommand(QStringLiteral("btn_fanwei"), choice);
            tim_chuti.fire();
        };
    };
    return {{QStringLiteral("addition"), ask(QStringLiteral("加法,10"))},
            {QStringLiteral("mixed"), ask(QStringLiteral("加减乘除,100"))}};
}

bool ArithmeticDrillWindow::makeQuestion()
{
    const QString &name = services.state.DrillOperation;
    for (const Operation &operation : operations()) {
        if (operation.name == name) {
            (questions_.*operation.make)(range_);
            return true;
        }
    }
    return false;
}
