/*
 * Parameterised checks of the equation makers of ArithmeticQuestions. Each case calls one maker
 * through a member pointer with a range, feeds it scripted random values and expects an exact draw
 * log, equation text, answer, width code and frame. The first draw picks the form: draw(6) for
 * single operations, draw(10) for add-sub and mixed. Later draws have bounds derived from the
 * range and from earlier operands. Two further suites pin questionFrameFor, including width codes
 * with no frame, and show that out-of-range arguments still give non-negative equations.
 */
#include "QuestionTesting.h"

#include "maths/Equation.h"

namespace {

using Operation = void (ArithmeticQuestions::*)(int);

// Equations written in ASCII: + - * / = stand for the full-width plus, the
// full-width minus, the multiplication sign, the division sign and the
// full-width equals sign; _ for the blank.
QString eq(const char *ascii)
{
    QString text;
    for (const char *c = ascii; *c; ++c) {
        switch (*c) {
        case '+': text += QChar(0xFF0B); break;
        case '-': text += QChar(0xFF0D); break;
        case '*': text += QChar(0x00D7); break;
        case '/': text += QChar(0x00F7); break;
        case '=': text += QChar(0xFF1D); break;
        case '_': text += QStringLiteral("(     )"); break;
        // Any other character, such as a digit or a parenthesis, is copied unchanged.
        default: text += QLatin1Char(*c);
        }
    }
    return text;
}

constexpr int Kept = 99;  // the frame of the previous question

// text uses the ASCII notation of eq(); calls is the exact draw log.
struct EquationCase {
    const char *name;
    Operation operation;
    int range;
    std::vector<int> script;
    const char *calls;
    const char *text;
    const char *answer;
    int widthCode;
    int frame;
};

void PrintTo(const EquationCase &c, std::ostream *out)
{
    *out << c.name;
}

class ScriptedEquation : public testing::TestWithParam<EquationCase> {};

TEST_P(ScriptedEquation, MakesExactlyThisQuestion)
{
    const EquationCase &c = GetParam();
    const QuestionRecord record = askScripted(c.script, QString::fromLatin1(c.calls),
                                              [&](ArithmeticQuestions &q) { (q.*c.operation)(c.range); });
    QuestionRecord expected = previousQuestion();
    expected.QuestionText = eq(c.text);
    expected.AnswerKey = QString::fromLatin1(c.answer);
    expected.WidthCode = c.widthCode;
    expected.QuestionFrame = c.frame;
    expectSameRecord(record, expected);
}

constexpr auto Add = &ArithmeticQuestions::MakeAdditionQuestion;
constexpr auto Sub = &ArithmeticQuestions::MakeSubtractionQuestion;
constexpr auto Mul = &ArithmeticQuestions::MakeMultiplicationQuestion;
constexpr auto Div = &ArithmeticQuestions::MakeDivisionQuestion;
constexpr auto AddSub = &ArithmeticQuestions::MakeAddSubQuestion;
constexpr auto Mixed = &ArithmeticQuestions::MakeMixedQuestion;

// Each later draw is bounded by what the sum may still add: after 3, draw(8) is 10 − 3 + 1. In
// ThreeNumbers, 2 and 5 leave draw(9) and then draw(4). The blank forms draw 11 − 7 = 4 and 11 − 6
// = 5 for the second term.
INSTANTIATE_TEST_SUITE_P(Addition, ScriptedEquation, testing::Values(
    EquationCase{"TwoNumbers", Add, 10, {0, 3, 4}, "reseed draw(6) draw(11) draw(8)", "3+4=_", "7", 106, 2},
    EquationCase{"ThreeNumbers", Add, 10, {3, 2, 5, 1}, "reseed draw(6) draw(11) draw(9) draw(4)", "2+5+1=_", "8", 109, 5},
    EquationCase{"BlankSecond", Add, 10, {4, 7, 2}, "reseed draw(6) draw(11) draw(4)", "7+_=9", "2", 303, 16},
    EquationCase{"BlankFirst", Add, 10, {5, 6, 4}, "reseed draw(6) draw(11) draw(5)", "_+4=10", "6", 214, 14},
    // 305 has no layout.
    EquationCase{"Width305KeepsFrame", Add, 100, {4, 100, 0}, "reseed draw(6) draw(101) draw(1)", "100+_=100", "0", 305, Kept}),
    [](const auto &info) { return std::string(info.param.name); });

// The subtrahend is bounded by what the minuend can lose: 9 gives draw(10), and in ThreeNumbers 10
// and 3 leave draw(8) for the last term, 10 − 3 + 1.
INSTANTIATE_TEST_SUITE_P(Subtraction, ScriptedEquation, testing::Values(
    EquationCase{"TwoNumbers", Sub, 10, {1, 9, 4}, "reseed draw(6) draw(11) draw(10)", "9-4=_", "5", 106, 2},
    EquationCase{"ThreeNumbers", Sub, 10, {3, 10, 3, 5}, "reseed draw(6) draw(11) draw(11) draw(8)", "10-3-5=_", "2", 110, 6},
    EquationCase{"BlankSecond", Sub, 10, {4, 8, 8}, "reseed draw(6) draw(11) draw(9)", "8-_=0", "8", 303, 16},
    EquationCase{"BlankFirst", Sub, 10, {5, 7, 0}, "reseed draw(6) draw(11) draw(8)", "_-0=7", "7", 213, 14}),
    [](const auto &info) { return std::string(info.param.name); });

// A factor comes from draw(6) or draw(11). In the blank forms the factor that stays visible comes
// from draw(1,11), so it is never 0, while the hidden one may be. Range 0 narrows these to
// draw(1,1) and draw(1), giving 1 × 0.
INSTANTIATE_TEST_SUITE_P(Multiplication, ScriptedEquation, testing::Values(
    EquationCase{"TwoNumbers", Mul, 10, {2, 5, 10}, "reseed draw(6) draw(6) draw(11)", "5*10=_", "50", 107, 3},
    EquationCase{"ThreeNumbers", Mul, 10, {3, 2, 3, 4}, "reseed draw(6) draw(6) draw(6) draw(11)", "2*3*4=_", "24", 109, 5},
    EquationCase{"BlankSecond", Mul, 10, {4, 10, 7}, "reseed draw(6) draw(1,11) draw(11)", "10*_=70", "7", 304, 17},
    EquationCase{"BlankFirst", Mul, 10, {5, 0, 9}, "reseed draw(6) draw(11) draw(1,11)", "_*9=0", "0", 213, 14},
    EquationCase{"RangeZero", Mul, 0, {4, 1, 0}, "reseed draw(6) draw(1,1) draw(1)", "1*_=0", "0", 303, 16}),
    [](const auto &info) { return std::string(info.param.name); });

// The divisor comes from draw(1,11) and the quotient from a bound of range / divisor + 1: 10 / 3
// gives draw(4) and 10 / 4 gives draw(3). The dividend is their product, so 3 and 2 give 6, and 4
// and 2 give 8. With range 5 and divisor 7 the bound is draw(1), so the quotient is 0.
INSTANTIATE_TEST_SUITE_P(Division, ScriptedEquation, testing::Values(
    EquationCase{"TwoNumbers", Div, 10, {0, 3, 2}, "reseed draw(6) draw(1,11) draw(4)", "6/3=_", "2", 106, 2},
    EquationCase{"ThreeNumbers", Div, 10, {3, 2, 4, 3, 1}, "reseed draw(6) draw(1,11) draw(1,6) draw(1,5) draw(2)", "6/2/3=_", "1", 109, 5},
    EquationCase{"BlankSecond", Div, 10, {4, 5, 2}, "reseed draw(6) draw(1,11) draw(1,3)", "10/_=2", "5", 304, 17},
    EquationCase{"BlankFirst", Div, 10, {5, 4, 2}, "reseed draw(6) draw(1,11) draw(3)", "_/4=2", "8", 213, 14},
    // A divisor above the range: dividend 0, or the divisor itself.
    EquationCase{"LargeDivisorTwoNumbers", Div, 5, {1, 7, 0}, "reseed draw(6) draw(1,11) draw(1)", "0/7=_", "0", 106, 2},
    EquationCase{"LargeDivisorThreeNumbers", Div, 5, {3, 8, 1, 1, 0}, "reseed draw(6) draw(1,11) draw(1,1) draw(1,2) draw(1)", "0/8/1=_", "0", 109, 5},
    EquationCase{"LargeDivisorBlankSecond", Div, 5, {4, 9, 1}, "reseed draw(6) draw(1,11) draw(1,1)", "9/_=1", "9", 303, 16}),
    [](const auto &info) { return std::string(info.param.name); });

// The first operand uses draw(11), and each later draw keeps the running value between 0 and the
// range. After 4 + 5 = 9, draw(10) allows taking 0 to 9; after 8 − 6 = 2, draw(9) allows adding 0
// to 8.
INSTANTIATE_TEST_SUITE_P(AddSub, ScriptedEquation, testing::Values(
    EquationCase{"PlusMinus", AddSub, 10, {0, 4, 5, 6}, "reseed draw(10) draw(11) draw(7) draw(10)", "4+5-6=_", "3", 109, 5},
    EquationCase{"MinusPlus", AddSub, 10, {3, 8, 6, 7}, "reseed draw(10) draw(11) draw(9) draw(9)", "8-6+7=_", "9", 109, 5},
    EquationCase{"PlusBlankSecond", AddSub, 10, {5, 2, 3, 4}, "reseed draw(10) draw(11) draw(9) draw(6)", "2+_-4=1", "3", 303, 16},
    EquationCase{"PlusBlankThird", AddSub, 10, {6, 10, 0, 10}, "reseed draw(10) draw(11) draw(1) draw(11)", "10+0-_=0", "10", 307, 19},
    EquationCase{"MinusBlankThird", AddSub, 10, {7, 5, 5, 10}, "reseed draw(10) draw(11) draw(6) draw(11)", "5-5+_=10", "10", 306, 18},
    EquationCase{"MinusBlankSecond", AddSub, 10, {8, 9, 2, 1}, "reseed draw(10) draw(11) draw(10) draw(4)", "9-_+1=8", "2", 303, 16},
    EquationCase{"FourNumbers", AddSub, 10, {9, 6, 1, 3, 7}, "reseed draw(10) draw(11) draw(7) draw(6) draw(9)", "6-1+3-7=_", "1", 112, 8}),
    [](const auto &info) { return std::string(info.param.name); });

// Expected answers follow the usual order of operations, e.g. 3 + 4 × 5 = 23 and 6 × (4 + 5) = 54.
// QuotientPlusProduct and ProductPlusQuotient share every draw but the last value, which only
// swaps the two terms.
INSTANTIATE_TEST_SUITE_P(Mixed, ScriptedEquation, testing::Values(
    EquationCase{"PlusTimes", Mixed, 10, {0, 3, 4, 5}, "reseed draw(10) draw(11) draw(11) draw(6)", "3+4*5=_", "23", 109, 5},
    EquationCase{"TimesMinus", Mixed, 10, {3, 2, 6, 4}, "reseed draw(10) draw(6) draw(11) draw(11)", "2*6-4=_", "8", 109, 5},
    EquationCase{"TimesMinusPulledBack", Mixed, 10, {4, 3, 2, 9, 1}, "reseed draw(10) draw(6) draw(11) draw(11) draw(3)", "3*2-5=_", "1", 109, 5},
    EquationCase{"TimesMinusFactorZero", Mixed, 10, {3, 0, 5, 7, 0}, "reseed draw(10) draw(6) draw(11) draw(11) draw(0)", "0*5-0=_", "0", 109, 5},
    // A pull of up to r below a product of 0 would go negative: it stays within the product.
    EquationCase{"TimesMinusProductZero", Mixed, 10, {3, 4, 0, 3, 0}, "reseed draw(10) draw(6) draw(11) draw(11) draw(1)", "4*0-0=_", "0", 109, 5},
    EquationCase{"TwoProducts", Mixed, 10, {5, 2, 3, 4, 5}, "reseed draw(10) draw(6) draw(11) draw(11) draw(6)", "2*3+4*5=_", "26", 112, 8},
    EquationCase{"QuotientPlus", Mixed, 10, {6, 3, 3, 5}, "reseed draw(10) draw(1,11) draw(4) draw(8)", "9/3+5=_", "8", 109, 5},
    EquationCase{"MinusQuotient", Mixed, 10, {7, 2, 4, 9}, "reseed draw(10) draw(1,11) draw(6) draw(4,11)", "9-8/2=_", "5", 109, 5},
    EquationCase{"QuotientPlusProduct", Mixed, 10, {8, 5, 2, 3, 2, 0}, "reseed draw(10) draw(1,11) draw(3) draw(9) draw(9) draw(2)", "10/5+3*2=_", "8", 113, 9},
    EquationCase{"ProductPlusQuotient", Mixed, 10, {8, 5, 2, 3, 2, 1}, "reseed draw(10) draw(1,11) draw(3) draw(9) draw(9) draw(2)", "3*2+10/5=_", "8", 113, 9},
    EquationCase{"Parentheses", Mixed, 10, {9, 6, 4, 5}, "reseed draw(10) draw(7) draw(11) draw(7)", "6*(4+5)=_", "54", 111, 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuestionFrame, FollowsTheWidthCodeAtEveryBoundary)
{
    // The list pairs the two ends of several width ranges with one frame: 117 and 122 with 14, 201
    // and 219 with 14, 220 and 229 with 15. The second list holds widths just outside them, such
    // as 123, 200 and 230.
    const std::vector<std::pair<int, int>> mapped = {
        {106, 2}, {111, 7}, {116, 12}, {117, 14}, {122, 14}, {201, 14}, {219, 14},
        {220, 15}, {229, 15}, {303, 16}, {304, 17}, {306, 18}, {307, 19}, {308, 20},
    };
    for (const auto &[width, frame] : mapped)
        EXPECT_EQ(questionFrameFor(width), frame) << width;
    for (const int width : {0, 104, 105, 123, 200, 230, 302, 305, 309})
        EXPECT_EQ(questionFrameFor(width), std::nullopt) << width;
}

TEST(QuestionFrame, UnmappedWidthKeepsTheFrameOfTheQuestionBefore)
{
    ScriptedRandom random{0, 3, 4,      // 3+4=_, width 106, frame 2
                          4, 100, 0};   // 100+_=100, width 305
    QuestionRecord record;
    ArithmeticQuestions questions(random, record, AppPath);
    // The first question sets frame 2 from width 106; the second has width 305, which
    // questionFrameFor does not map, so QuestionFrame must remain 2.
    questions.MakeAdditionQuestion(100);
    ASSERT_EQ(record.QuestionFrame, 2);
    questions.MakeAdditionQuestion(100);
    EXPECT_EQ(record.WidthCode, 305);
    EXPECT_EQ(record.QuestionFrame, 2);
}

TEST(EquationRange, OutsideRangesStillGiveNonNegativeEquations)
{
    // Negative ranges act as 0; ranges too large for the arithmetic are capped.
    ScriptedRandom random{3};
    QuestionRecord record;
    ArithmeticQuestions questions(random, record, AppPath);
    // Range −5 is treated as 0, so every operand draw is draw(1) and the only equation possible is
    // 0 − 0 − 0.
    questions.MakeSubtractionQuestion(-5);
    EXPECT_EQ(random.calls.join(' '), "reseed draw(6) draw(1) draw(1) draw(1)");
    EXPECT_EQ(record.QuestionText, eq("0-0-0=_"));

    CountedSeeds seeds;
    ArithmeticQuestions big(seeds, record, AppPath);
    // With the largest int as range, none of 200 multiplications may yield a key that starts with
    // a minus sign.
    for (int i = 0; i < 200; ++i) {
        big.MakeMultiplicationQuestion(std::numeric_limits<int>::max());
        EXPECT_FALSE(record.AnswerKey.startsWith('-')) << record.QuestionText.toStdString();
    }
}

}  // namespace
