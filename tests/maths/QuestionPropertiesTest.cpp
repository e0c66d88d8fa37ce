// Properties over many seeds: every question is right, whatever was drawn.

#include "QuestionTesting.h"

#include "maths/CountingPrompts.h"
#include "maths/Equation.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <set>

namespace {

// Each property loop makes this many questions per parameter case; the comparison test adds 8,000
// more for its tight ranges.
constexpr int QuestionsPerCase = 20'000;

// The placeholder the generators put where the answer goes; each equation must hold it exactly
// once, and shapeOf measures positions against it.
const QString Blank = QStringLiteral("(     )");

// --- Fill-in equations ----------------------------------------------------

// Evaluates an equation side with the usual precedence. Every number and
// every partial result is kept in [lowest, highest]; a division must be exact.
class Evaluator {
public:
    // Holds only a view, so the text must outlive the evaluator; in the equation test `filled`
    // stays alive for every call.
    explicit Evaluator(QStringView text) : text_(text) {}

    // Parses one side and fails unless parsing stops at the end or at the equals character; the
    // caller then calls atEquals, side again, and atEnd, so a whole equation is accepted only when
    // both sides parse.
    std::optional<qint64> side()
    {
        const auto value = sum();
        if (value && pos_ != text_.size() && text_[pos_] != QChar(0xFF1D))
            return std::nullopt;
        return value;
    }
    // Steps one character forward whenever any text is left, and reports whether that character
    // was the equals sign.
    bool atEquals() { return pos_ < text_.size() && text_[pos_++] == QChar(0xFF1D); }
    bool atEnd() const { return pos_ == text_.size(); }

    // Both bounds start at 0 and take in every literal and partial result from both sides, so
    // lowest < 0 means some value went negative.
    qint64 lowest = 0;
    qint64 highest = 0;

private:
    // Routes each number and each intermediate result through the running bounds and passes it
    // back unchanged.
    qint64 seen(qint64 value)
    {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        return value;
    }

    // Consumes c only when it is the next character, so a failed take leaves the position for the
    // caller's next alternative.
    bool take(QChar c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Left-associative chain of products: a text reading 8, minus 3, minus 2 gives (8 - 3) - 2 =
    // 3, and both 5 and 3 are recorded. An operator with no operand after it fails the whole
    // parse.
    std::optional<qint64> sum()
    {
        auto value = product();
        while (value) {
            if (take(QChar(0xFF0B))) {
                const auto right = product();
                if (!right)
                    return std::nullopt;
                value = seen(*value + *right);
            } else if (take(QChar(0xFF0D))) {
                const auto right = product();
                if (!right)
                    return std::nullopt;
                value = seen(*value - *right);
            } else {
                break;
            }
        }
        return value;
    }

    // Binds tighter than sum because sum asks it for every operand. Division must be exact: 8
    // divided by 2 gives 4, while 7 divided by 2 or any division by zero fails, so an answer that
    // needs rounding fails the test.
    std::optional<qint64> product()
    {
        auto value = factor();
        while (value) {
            if (take(QChar(0x00D7))) {
                const auto right = factor();
                if (!right)
                    return std::nullopt;
                value = seen(*value * *right);
            } else if (take(QChar(0x00F7))) {
                const auto right = factor();
                if (!right || *right == 0 || *value % *right != 0)
                    return std::nullopt;
                value = seen(*value / *right);
            } else {
                break;
            }
        }
        return value;
    }

    // A parenthesised sum must be closed. Otherwise it reads a run of ASCII digits only, rejecting
    // an empty run and leading zeros such as "07", while a lone "0" passes.
    std::optional<qint64> factor()
    {
        if (take('(')) {
            const auto value = sum();
            return value && take(')') ? value : std::nullopt;
        }
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_].isDigit() && text_[pos_].unicode() < 128)
            ++pos_;
        const QStringView digits = text_.sliced(start, pos_ - start);
        if (digits.isEmpty() || (digits.size() > 1 && digits[0] == '0'))
            return std::nullopt;
        return seen(digits.toLongLong());
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

// base is the layout form picked from where the blank sits and how many numbers there are;
// widthCode is base plus a digit count.
struct Shape {
    int base = 0;
    int widthCode = 0;
};

// The width code as the layout table reads it off the text.
Shape shapeOf(const QString &text)
{
    // Counts the digit runs in the whole text and before the blank, and their digits; the blank
    // holds no digits, so it never counts.
    static const QRegularExpression numbers(QStringLiteral("[0-9]+"));
    const qsizetype blank = text.indexOf(Blank);
    int shown = 0, before = 0, digits = 0, digitsBefore = 0;
    for (const auto &match : numbers.globalMatch(text)) {
        ++shown;
        digits += int(match.capturedLength());
        if (match.capturedStart() < blank) {
            ++before;
            digitsBefore += int(match.capturedLength());
        }
    }
    // Blank first: the count is all digits, so a blank followed by 3 and 5 gives BlankFirst + 2.
    if (blank == 0)
        return {BlankFirst, BlankFirst + digits};
    // Blank last: two numbers give BlankAfterTwo, three without parentheses BlankAfterThree, and
    // any other count BlankAfterFour; the width again counts all digits.
    if (blank + Blank.size() == text.size()) {
        const bool parentheses = text.left(blank).contains('(');
        const int base = shown == 2 ? BlankAfterTwo : shown == 3 && !parentheses ? BlankAfterThree : BlankAfterFour;
        return {base, base + digits};
    }
    // Blank inside: one number before it gives BlankSecond, more give BlankThird, and only digits
    // before the blank count, so 12, the blank, then 20 gives BlankSecond + 2.
    const int base = before == 1 ? BlankSecond : BlankThird;
    return {base, base + digitsBefore};
}

// One parameter case: a generator taking the range, the exact set of forms it must produce, and
// whether every value must stay within the range.
struct EquationOperation {
    const char *name;
    void (ArithmeticQuestions::*make)(int);
    std::set<int> bases;  // every form must turn up
    bool withinRange;     // numbers and partial results stay within 0 .. range
};

// Lets gtest print the parameter by name in failure messages.
void PrintTo(const EquationOperation &o, std::ostream *out)
{
    *out << o.name;
}

class EquationProperties : public testing::TestWithParam<EquationOperation> {};

// For each range, fills the blank with the answer key, evaluates both sides, and checks the width
// code and frame against shapeOf.
TEST_P(EquationProperties, EveryEquationHoldsAndIsLaidOutByItsShape)
{
    const EquationOperation &operation = GetParam();
    static const QRegularExpression plainNumber(QStringLiteral("^(0|[1-9][0-9]*)$"));
    // Ranges 0 and 1 check that even degenerate ranges give valid equations.
    for (const int range : {0, 1, 10, 20, 100}) {
        SCOPED_TRACE(range);
        // Each range gets its own starting seed, e.g. range 10 starts at 10,000,030; seeds count
        // up from there on each reseed.
        CountedSeeds random(quint32(range) * 1'000'003u);
        QuestionRecord record = previousQuestion();
        ArithmeticQuestions questions(random, record, AppPath);
        std::set<int> bases;
        for (int i = 0; i < QuestionsPerCase; ++i) {
            // Kept because a width code with no frame must leave the previous frame in place, as
            // the value_or on the frame check requires.
            const int previousFrame = record.QuestionFrame;
            (questions.*operation.make)(range);
            const QString &text = record.QuestionText;
            ASSERT_EQ(text.count(Blank), 1) << text.toStdString();
            // The key must be a plain non-negative number without leading zeros so that, put in
            // the blank, it parses as a factor.
            ASSERT_TRUE(plainNumber.match(record.AnswerKey).hasMatch()) << record.AnswerKey.toStdString();

            QString filled = text;
            filled.replace(Blank, record.AnswerKey);
            Evaluator evaluate(filled);
            const auto left = evaluate.side();
            const bool equals = evaluate.atEquals();
            const auto right = evaluate.side();
            ASSERT_TRUE(left && equals && right && evaluate.atEnd()) << text.toStdString();
            ASSERT_EQ(*left, *right) << text.toStdString() << " answer " << record.AnswerKey.toStdString();
            // No literal or partial result on either side may be negative, so a partial step such
            // as 3 - 5 fails even when the sides balance.
            ASSERT_GE(evaluate.lowest, 0) << text.toStdString();
            if (operation.withinRange)
                ASSERT_LE(evaluate.highest, range) << text.toStdString();

            // Recomputes the layout from the text alone; the generator's WidthCode must match it.
            const Shape shape = shapeOf(text);
            bases.insert(shape.base);
            ASSERT_EQ(record.WidthCode, shape.widthCode) << text.toStdString();
            ASSERT_EQ(record.QuestionFrame, questionFrameFor(record.WidthCode).value_or(previousFrame));
        }
        // Set equality: each listed form turns up within one range's draws, and no other form
        // does.
        EXPECT_EQ(bases, operation.bases);
        // Equation makers never touch the options or the picture, which keep the previous
        // question's values.
        EXPECT_EQ(record.OptionTexts, previousQuestion().OptionTexts);
        EXPECT_EQ(record.QuestionPicture, previousQuestion().QuestionPicture);
    }
}

// Test names come from each case's name; Mixed is expected to give only the two forms with the
// blank last.
INSTANTIATE_TEST_SUITE_P(AllOperations, EquationProperties, testing::Values(
    EquationOperation{"Addition", &ArithmeticQuestions::MakeAdditionQuestion,
                      {BlankAfterTwo, BlankAfterThree, BlankSecond, BlankFirst}, true},
    EquationOperation{"Subtraction", &ArithmeticQuestions::MakeSubtractionQuestion,
                      {BlankAfterTwo, BlankAfterThree, BlankSecond, BlankFirst}, true},
    EquationOperation{"Multiplication", &ArithmeticQuestions::MakeMultiplicationQuestion,
                      {BlankAfterTwo, BlankAfterThree, BlankSecond, BlankFirst}, false},
    EquationOperation{"Division", &ArithmeticQuestions::MakeDivisionQuestion,
                      {BlankAfterTwo, BlankAfterThree, BlankSecond, BlankFirst}, false},
    EquationOperation{"AddSub", &ArithmeticQuestions::MakeAddSubQuestion,
                      {BlankAfterThree, BlankSecond, BlankThird, BlankAfterFour}, true},
    EquationOperation{"Mixed", &ArithmeticQuestions::MakeMixedQuestion,
                      {BlankAfterThree, BlankAfterFour}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Choice questions -----------------------------------------------------

std::vector<int> numbers(const QuestionRecord &record, int first, int count)
{
    // Parses count options starting at first; a bad option is reported, but its value (0 from a
    // failed toInt) is still pushed so callers can keep indexing.
    std::vector<int> values;
    for (int i = first; i < first + count; ++i) {
        bool ok = false;
        values.push_back(record.OptionTexts[i].toInt(&ok));
        EXPECT_TRUE(ok && values.back() >= 0) << "option " << i << " " << record.OptionTexts[i].toStdString();
    }
    return values;
}

// Takes its copy by value so sorting leaves the caller's order alone; sorted duplicates sit side
// by side.
bool distinct(std::vector<int> values)
{
    std::ranges::sort(values);
    return std::ranges::adjacent_find(values) == values.end();
}

// Maps "a" to "d" onto 0 to 3; anything else, including upper case or longer keys, gives -1.
int letterIndex(const QString &key)
{
    return key.size() == 1 && key[0] >= 'a' && key[0] <= 'd' ? key[0].unicode() - 'a' : -1;
}

// The number learning window's comparison, plus the tight ranges where the
// largest-number question needs its answer raised.
TEST(CompareProperties, TheKeyedOptionIsTheOnlyRightOne)
{
    // Captures both bounds so the test can check that the text names the bounds it passed in.
    static const QRegularExpression between(QStringLiteral("^下面的数字中，比(\\d+)大，比(\\d+)小的是哪个？$"));
    CountedSeeds random;
    // A separate generator for the bounds keeps the draws of the generator under test undisturbed.
    SeededRandom callerDraws(7);
    QuestionRecord record = previousQuestion();
    ArithmeticQuestions questions(random, record, AppPath);
    std::set<int> kinds;
    for (int i = 0; i < QuestionsPerCase + 4 * 2'000; ++i) {
        // After the first QuestionsPerCase calls, upper cycles 5, 6, 7, 8 with lower 0 (20,000 % 4
        // is 0), the tight ranges the comment above names.
        const int upper = i < QuestionsPerCase ? 20 + 10 * callerDraws.draw(5) : 5 + i % 4;
        const int lower = i < QuestionsPerCase ? callerDraws.draw(11) : 0;
        // Cleared so that a call which writes no text fails the text checks instead of passing on
        // the previous one.
        record.QuestionText.clear();
        questions.MakeCompareQuestion(0, 100, lower, upper);

        const std::vector<int> values = numbers(record, 0, 6);
        ASSERT_TRUE(distinct(values)) << record.OptionTexts[0].toStdString();
        ASSERT_TRUE(std::ranges::all_of(values, [](int v) { return v < 100; }));
        // Comparison keys are 1-based numbers over six options, unlike the letter keys of the
        // other makers.
        const int key = record.AnswerKey.toInt() - 1;
        ASSERT_TRUE(key >= 0 && key < 6) << record.AnswerKey.toStdString();
        const int answer = values[key];
        const QString &text = record.QuestionText;
        if (text == QStringLiteral("下面的数字中，哪个数最大？")) {
            ASSERT_EQ(answer, std::ranges::max(values));
            // The largest option must be at least lower + 4, even in the tight ranges.
            ASSERT_GE(answer, lower + 4);
            kinds.insert(0);
        } else if (text == QStringLiteral("下面的数字中，哪个数最小？")) {
            ASSERT_EQ(answer, std::ranges::min(values));
            kinds.insert(1);
        } else {
            const auto match = between.match(text);
            ASSERT_TRUE(match.hasMatch()) << text.toStdString();
            ASSERT_EQ(match.captured(1).toInt(), lower);
            ASSERT_EQ(match.captured(2).toInt(), upper);
            const auto inside = [&](int v) { return v > lower && v < upper; };
            ASSERT_TRUE(inside(answer));
            // The keyed option must be the only one strictly between the bounds.
            ASSERT_EQ(std::ranges::count_if(values, inside), 1);
            kinds.insert(2);
        }
    }
    // All three question texts must appear.
    EXPECT_EQ(kinds.size(), 3u);
    // Comparison uses options 0 to 5 only; option 6 keeps its old value.
    EXPECT_EQ(record.OptionTexts[6], previousQuestion().OptionTexts[6]);
}

TEST(CountingProperties, TheKeyedOptionIsTheCountThePictureShows)
{
    // A picture is named by its count, with an optional suffix from 0 to 4.
    static const QRegularExpression pictureName(QStringLiteral("^DATA/picture/xueshu/(\\d+)(?:_([0-4]))?\\.png$"));
    // The windows' two ranges, and the fewest options that still work.
    for (const auto &[countLimit, optionLimit] : {std::pair{10, 10}, {19, 21}, {19, 4}, {4, 4}}) {
        SCOPED_TRACE(testing::Message() << countLimit << "," << optionLimit);
        // Each case gets its own seed, e.g. {19, 21} starts at 1921.
        CountedSeeds random(quint32(countLimit * 100 + optionLimit));
        QuestionRecord record = previousQuestion();
        ArithmeticQuestions questions(random, record, AppPath);
        std::set<int> counts;
        for (int i = 0; i < QuestionsPerCase; ++i) {
            // Cleared so the prefix and name checks fail if a call writes no picture.
            record.QuestionPicture.clear();
            questions.MakeCountingQuestion(countLimit, optionLimit);
            const std::vector<int> values = numbers(record, 0, 4);
            ASSERT_TRUE(distinct(values));
            const int key = letterIndex(record.AnswerKey);
            ASSERT_GE(key, 0) << record.AnswerKey.toStdString();
            ASSERT_TRUE(record.QuestionPicture.startsWith(AppPath));
            const auto match = pictureName.match(record.QuestionPicture.mid(AppPath.size()));
            ASSERT_TRUE(match.hasMatch()) << record.QuestionPicture.toStdString();
            const int count = match.captured(1).toInt();
            // The suffix appears exactly when the count is 9 or less.
            ASSERT_EQ(match.hasCaptured(2), count <= 9) << record.QuestionPicture.toStdString();
            ASSERT_EQ(values[key], count);
            // The count stays below countLimit and the wrong options below optionLimit; the keyed
            // option is bound only by the count.
            ASSERT_LT(count, countLimit);
            for (int j = 0; j < 4; ++j) {
                if (j != key)
                    ASSERT_LT(values[j], optionLimit);
            }
            // The text must equal one of the fixed counting prompts.
            bool known = false;
            for (int p = 0; p < CountingPromptCount; ++p)
                known = known || countingPrompt(p) == record.QuestionText;
            ASSERT_TRUE(known) << record.QuestionText.toStdString();
            counts.insert(count);
        }
        // Counts lie in 0 .. countLimit - 1, so countLimit distinct values means every count
        // appeared, e.g. 0 to 9 for {10, 10}.
        EXPECT_EQ(int(counts.size()), countLimit);
        // Counting fills options 0 to 3 only; option 4 keeps its old value.
        EXPECT_EQ(record.OptionTexts[4], previousQuestion().OptionTexts[4]);
    }
}

TEST(NumberRowProperties, TheKeyedOptionFillsTheGap)
{
    // The window's range and the narrowest one that still has three wrong options.
    for (const auto &[low, high] : {std::pair{0, 71}, {0, 4}, {10, 14}}) {
        SCOPED_TRACE(testing::Message() << low << "," << high);
        // Seeded once from high and never reseeded.
        SeededRandom random{quint32(high)};
        QuestionRecord record;
        ArithmeticQuestions questions(random, record, AppPath);
        std::set<int> gaps, steps;
        for (int i = 0; i < QuestionsPerCase; ++i) {
            record.QuestionText.clear();
            questions.MakeNumberRowQuestion(low, high, 0);
            ASSERT_EQ(record.QuestionText, QStringLiteral("下面的数字顺序中，少了哪个数字？"));
            // The gap is the first option holding the question-mark marker; the keyed answer among
            // options 6 to 9 fills it below.
            const auto gapAt = std::ranges::find(record.OptionTexts, QStringLiteral("？"));
            ASSERT_NE(gapAt, record.OptionTexts.begin() + 6);
            const int gap = int(gapAt - record.OptionTexts.begin());
            const int key = letterIndex(record.AnswerKey);
            ASSERT_GE(key, 0);
            QuestionRecord filled = record;
            // With the gap filled, the six numbers must form one arithmetic row with a step of ±1,
            // ±5 or ±10.
            filled.OptionTexts[gap] = record.OptionTexts[6 + key];
            const std::vector<int> row = numbers(filled, 0, 6);
            const int step = row[1] - row[0];
            ASSERT_TRUE(std::abs(step) == 1 || std::abs(step) == 5 || std::abs(step) == 10) << step;
            for (int j = 1; j < 6; ++j)
                ASSERT_EQ(row[j] - row[j - 1], step);
            // The row may not drop below low; only the wrong options are also checked against
            // high.
            ASSERT_GE(*std::ranges::min_element(row), low);
            const std::vector<int> options = numbers(record, 6, 4);
            ASSERT_TRUE(distinct(options));
            for (int j = 0; j < 4; ++j) {
                if (j != key)
                    ASSERT_TRUE(options[j] >= low && options[j] < high) << options[j];
            }
            gaps.insert(gap);
            steps.insert(step);
        }
        // Over all questions, the gap must appear in each of the six places and all six steps must
        // occur.
        EXPECT_EQ(gaps.size(), 6u);
        EXPECT_EQ(steps, (std::set<int>{-10, -5, -1, 1, 5, 10}));
    }
}

TEST(NumberRowProperties, TheKeyedOptionCountsTheNumbersBetweenTheBounds)
{
    // {40, 42} leaves only 41 strictly between the bounds.
    for (const auto &[low, high] : {std::pair{0, 71}, {10, 50}, {40, 42}}) {
        SCOPED_TRACE(testing::Message() << low << "," << high);
        SeededRandom random{quint32(low + high)};
        QuestionRecord record;
        ArithmeticQuestions questions(random, record, AppPath);
        for (int i = 0; i < QuestionsPerCase; ++i) {
            questions.MakeNumberRowQuestion(low, high, 1);
            ASSERT_EQ(record.QuestionText, QStringLiteral("比%1大，比%2小的有几个？").arg(low).arg(high));
            const std::vector<int> row = numbers(record, 0, 6);
            ASSERT_TRUE(std::ranges::all_of(row, [](int v) { return v <= 100; }));
            // Counts row values strictly inside the bounds; for {40, 42} only a 41 counts.
            const auto count = std::ranges::count_if(row, [&](int v) { return v > low && v < high; });
            const std::vector<int> options = numbers(record, 6, 4);
            ASSERT_TRUE(distinct(options));
            // Six row values allow at most six in range, so every option lies in 0 to 6.
            ASSERT_TRUE(std::ranges::all_of(options, [](int v) { return v <= 6; }));
            const int key = letterIndex(record.AnswerKey);
            ASSERT_GE(key, 0);
            ASSERT_GE(count, 1);
            ASSERT_EQ(options[key], count);
        }
    }
}

TEST(ListenProperties, TheKeyedOptionIsTheNumberSpoken)
{
    SeededRandom random(3);
    QuestionRecord record = previousQuestion();
    ArithmeticQuestions questions(random, record, AppPath);
    for (int i = 0; i < QuestionsPerCase; ++i) {
        // The keyed option must match the returned spoken text as a string, not just as a number.
        const QString spoken = questions.MakeListenQuestion();
        const std::vector<int> values = numbers(record, 0, 4);
        ASSERT_TRUE(distinct(values));
        ASSERT_TRUE(std::ranges::all_of(values, [](int v) { return v <= 100; }));
        const int key = letterIndex(record.AnswerKey);
        ASSERT_GE(key, 0);
        ASSERT_EQ(record.OptionTexts[key], spoken);
    }
    // Listening questions leave the question text unchanged.
    EXPECT_EQ(record.QuestionText, previousQuestion().QuestionText);
}

// --- Past the callers' limits ---------------------------------------------

// Inputs with too few distinct values end without a hang, and either make a
// sound question or leave the last one as it was.
TEST(OutsideLimits, EveryOperationEndsAndKeepsTheLastQuestionWhenItCannotAsk)
{
    // firstOption and options say which options to check for distinct values; alwaysKeeps marks
    // calls that must never make a question.
    struct Call {
        const char *name;
        std::function<void(ArithmeticQuestions &)> ask;
        int firstOption, options;  // where a question it makes keeps its options
        bool alwaysKeeps;
    };
    const std::vector<Call> calls = {
        {"largest below 5", [](auto &q) { q.MakeCompareQuestion(0, 100, 0, 3); }, 0, 6, false},
        {"smallest near the ceiling", [](auto &q) { q.MakeCompareQuestion(0, 8, 0, 5); }, 0, 6, false},
        {"between without room above", [](auto &q) { q.MakeCompareQuestion(0, 30, 5, 30); }, 0, 6, false},
        {"three option values", [](auto &q) { q.MakeCountingQuestion(10, 3); }, 0, 4, false},
        {"count past the pictures", [](auto &q) { q.MakeCountingQuestion(25, 30); }, 0, 4, false},
        {"row with two option values", [](auto &q) { q.MakeNumberRowQuestion(0, 2, 0); }, 6, 4, true},
        {"bounds next to each other", [](auto &q) { q.MakeNumberRowQuestion(99, 100, 1); }, 6, 4, true},
        {"mode 2", [](auto &q) { q.MakeNumberRowQuestion(0, 71, 2); }, 6, 4, true},
    };
    for (const Call &call : calls) {
        SCOPED_TRACE(call.name);
        // One generator is shared by all 40 calls, and each call gets a fresh record holding the
        // previous question.
        CountedSeeds random;
        int kept = 0;
        for (int i = 0; i < 40; ++i) {
            QuestionRecord record = previousQuestion();
            ArithmeticQuestions questions(random, record, AppPath);
            call.ask(questions);
            // An unchanged answer key counts as keeping the last question, so every other field
            // must be unchanged too.
            if (record.AnswerKey == previousQuestion().AnswerKey) {
                expectSameRecord(record, previousQuestion());
                ++kept;
                continue;
            }
            ASSERT_FALSE(call.alwaysKeeps);
            ASSERT_TRUE(distinct(numbers(record, call.firstOption, call.options)));
        }
        // At least one of the 40 calls must hit the limit and keep the previous question.
        EXPECT_GT(kept, 0) << "never met the limit";
    }
}

}  // namespace
