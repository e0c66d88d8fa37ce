#include "Bench.h"

#include "platform/Random.h"
#include "windows/PatternRecord.h"
#include "windows/QuestionRecord.h"
#include "maths/ArithmeticQuestions.h"
#include "maths/PatternQuestions.h"

#include <QElapsedTimer>

namespace {

// Calls per second, median of five runs of a tenth of a second each.
template <typename Call>
void rate(const QString &figure, const char *unit, Call call)
{
    std::vector<double> rates;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        qint64 calls = 0;
        while (timer.nsecsElapsed() < 100'000'000) {
            for (int i = 0; i < 256; ++i)
                call();
            calls += 256;
        }
        rates.push_back(calls * 1e9 / double(timer.nsecsElapsed()));
    }
    report(figure, median(rates), unit, "> 200000");
}

// Questions per second with the real random source, reseeded from the clock.
template <typename Ask>
void measure(const char *name, Ask ask)
{
    SeededRandom random;
    QuestionRecord record;
    ArithmeticQuestions questions(random, record, QStringLiteral("file:///C|/Lumikid/"));
    rate(QStringLiteral("arithmetic %1").arg(QLatin1StringView(name)), "questions/s", [&] { ask(questions); });
}

}  // namespace

LUMIKID_BENCH(arithmeticQuestions, "arithmetic-questions")
{
    // The arguments that the number learning and arithmetic windows pass.
    measure("compare", [](auto &q) { q.MakeCompareQuestion(0, 100, 5, 40); });
    measure("compare-from-zero", [](auto &q) { q.MakeCompareQuestion(0, 100, 0, 20); });
    measure("counting-10", [](auto &q) { q.MakeCountingQuestion(10, 10); });
    measure("counting-20", [](auto &q) { q.MakeCountingQuestion(19, 21); });
    measure("number-row-missing", [](auto &q) { q.MakeNumberRowQuestion(0, 71, 0); });
    measure("number-row-count", [](auto &q) { q.MakeNumberRowQuestion(0, 71, 1); });
    measure("listen", [](auto &q) { q.MakeListenQuestion(); });
    measure("addition", [](auto &q) { q.MakeAdditionQuestion(10); });
    measure("subtraction", [](auto &q) { q.MakeSubtractionQuestion(10); });
    measure("multiplication", [](auto &q) { q.MakeMultiplicationQuestion(10); });
    measure("division", [](auto &q) { q.MakeDivisionQuestion(10); });
    measure("addsub", [](auto &q) { q.MakeAddSubQuestion(10); });
    measure("mixed", [](auto &q) { q.MakeMixedQuestion(10); });
    // The ceiling of every operation that reseeds: a reseed and one draw.
    SeededRandom random;
    rate(QStringLiteral("arithmetic reseed-and-draw"), "calls/s", [&] {
        random.reseed();
        random.draw(6);
    });
}

// The pattern window's questions: each level and range it asks.
LUMIKID_BENCH(patternQuestions, "pattern-questions")
{
    SeededRandom random;
    PatternRecord record;
    PatternQuestions questions(random, record, QStringLiteral("file:///C|/Lumikid/"));
    for (const int level : {1, 2})
        for (const int range : {0, 20, 100, 1000})
            rate(QStringLiteral("pattern level-%1 range-%2").arg(level).arg(range), "questions/s",
                 [&] { questions.MakePatternQuestion(level, range); });
}
