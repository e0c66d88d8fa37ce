/*
 * Runs the arithmetic drill on top of PracticeWindow. A chooser command carrying an operation and
 * a range starts a practice: the operation name goes into shared state, the counters reset, and a
 * question is made by looking that name up in a table of ArithmeticQuestions generators. Each
 * question's text, key and frame go to the movie. The right, wrong and next commands go to the
 * base class, which gets the question timing and uses the record's key as the right answer. Timer1
 * speaks the title voice once after each start.
 */
#include "maths/ArithmeticDrillWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/Voice.h"
#include "windows/WrongAnswer.h"
#include "platform/DataFolder.h"

namespace {

// These values are used by btn_yunsuan, which starts addition with a range of 10.
const QString FirstOperation = QStringLiteral("加法");
constexpr int FirstRange = 10;
constexpr int FirstQuestionMs = 20;
constexpr int NextQuestionMs = 2000;
constexpr int AfterWrongMs = 1;

using Generator = void (ArithmeticQuestions::*)(int);

// Pairs a name the chooser can send with the member function that makes questions for that
// operation.
struct Operation {
    QString name;
    Generator make;
};

const std::vector<Operation> &operations()
{
    // The table order sets the order of operationNames. DrillOperation must match a name here
    // exactly, or makeQuestion finds nothing.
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
    // Any other number is turned away by chooseRange; for example, "加法,30" changes nothing.
    return range == 10 || range == 20 || range == 50 || range == 100;
}

} // namespace

ArithmeticDrillWindow::ArithmeticDrillWindow(Services &services)
    : PracticeWindow(services, {.window = {.className = ArithmeticDrillWindow::InterfaceName,
                                           .caption = QStringLiteral("数的运算"),
                                           .designClient = {582, 437},
                                           .movie = QStringLiteral("Data\\DLL\\BAS1.dll"),
                                           .exitCommand = QStringLiteral("btnexit"),
                                           .returnTo = QStringLiteral("Tfrmsxly"),
                                           .pausesMusic = true},
                                .questionMs = NextQuestionMs,
                                .afterWrongMs = AfterWrongMs,
                                .praises = false}),
      Timer1(services.clock, 800), questions_(services.random, services.state.Question, services.state.MovieAppPath)
{
    tim_chuti.setInterval(FirstQuestionMs);  // the first question comes at once
    // Timer1 stops itself before speaking, so each start gives a single voice, after the 800
    // passed at construction.
    Timer1.onTick = [this] {
        Timer1.stop();
        PlayVoice(this->services, QStringLiteral("sdys"), QStringLiteral("biaoti"));
    };
    setCommands({
        {"btn_yunsuan", [this](const QString &) { startPractice(FirstOperation, FirstRange); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"btn_wrong", [this](const QString &) { answered(false); }},
        {"btn_next", [this](const QString &) { skipQuestion(); }},
        {"btn_fanwei", [this](const QString &args) { chooseRange(args); }},
    });
}

const QStringList &ArithmeticDrillWindow::operationNames()
{
    // Built once from the operations table, on the first call.
    static const QStringList names = [] {
        QStringList all;
        for (const Operation &operation : operations())
            all << operation.name;
        return all;
    }();
    return names;
}

void ArithmeticDrillWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Stopping Timer1 on close means a pending title voice does not speak after the window is
    // gone.
    Timer1.stop();
}

void ArithmeticDrillWindow::startPractice(const QString &operation, int range)
{
    // Stored before the first question, because makeQuestion reads the operation from shared state
    // rather than from this argument.
    services.state.DrillOperation = operation;
    Timer1.start();
    tim_chuti.setInterval(FirstQuestionMs);
    range_ = range;
    // The counters are cleared so a new practice's score does not carry over from the previous
    // one.
    counters_.reset();
    skipQuestion();
}

// The chooser sends the operation and the range, as "减法,20"; anything
// else leaves the practice as it is.
void ArithmeticDrillWindow::chooseRange(const QString &args)
{
    // For example, " 减法 , 20" splits into two parts that pass once trimmed. A text with no comma,
    // or with two commas, is ignored.
    const QStringList parts = args.split(u',');
    if (parts.size() != 2 || !operationNames().contains(parts[0].trimmed()))
        return;
    bool number = false;
    // toInt clears number for text such as "abc", and the practice then stays as it is.
    const int range = parts[1].trimmed().toInt(&number);
    if (!number || !isOfferedRange(range))
        return;
    startPractice(parts[0].trimmed(), range);
}

// The record still holds the question just answered wrongly.
std::optional<QString> ArithmeticDrillWindow::rightAnswerText() const
{
    // The key is always returned, so the optional is never empty here.
    return services.state.Question.AnswerKey;
}

bool ArithmeticDrillWindow::askNextQuestion()
{
    // When no operation matches, such as before any start, nothing is sent to the movie.
    if (!makeQuestion())
        return false;
    const QuestionRecord &q = services.state.Question;
    Flashbg->SetVariable(QStringLiteral("txt_timu"), q.QuestionText);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.AnswerKey);
    // The input is cleared so the previous answer is not shown with the new question.
    Flashbg->SetVariable(QStringLiteral("str_input"), QString());
    counters_.show(*Flashbg);
    Flashbg->GotoFrame(q.QuestionFrame);
    return true;
}

std::vector<TourStep> ArithmeticDrillWindow::tourSteps()
{
    // Each tour step sends the chooser command as the movie would, then fires tim_chuti so the
    // question appears without waiting.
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
    // This is reached when DrillOperation names no operation in the table.
    return false;
}
