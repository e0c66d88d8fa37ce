/*
 * Parameterised checks that each choice-question maker of ArithmeticQuestions (compare, counting,
 * number row, listen) builds one exact question from a scripted series of random values. Each case
 * reaches its maker through a small factory lambda. It lists the values the random source returns
 * in order, the expected draw log and the question fields that must change, and askScripted runs
 * the maker and returns the record. The expected record starts as previousQuestion(), so any field
 * a case leaves empty must come out untouched.
 */
#include "QuestionTesting.h"

#include <functional>

namespace {

// calls is the expected draw log as one space-separated string, built with repeat() where draws
// recur.
struct ChoiceCase {
    const char *name;
    std::function<void(ArithmeticQuestions &)> ask;
    std::vector<int> script;
    QString calls;
    QString text;  // empty: left as it was
    std::vector<QString> options;  // from index 0 on
    QString key;
    QString picture;  // empty: left as it was
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const ChoiceCase &c, std::ostream *out)
{
    *out << c.name;
}

class ScriptedChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ScriptedChoice, MakesExactlyThisQuestion)
{
    const ChoiceCase &c = GetParam();
    const QuestionRecord record = askScripted(c.script, c.calls, c.ask);
    QuestionRecord expected = previousQuestion();
    if (!c.text.isEmpty())
        expected.QuestionText = c.text;
    // c.options must hold no more entries than OptionTexts has slots.
    std::copy(c.options.begin(), c.options.end(), expected.OptionTexts.begin());
    expected.AnswerKey = c.key;
    if (!c.picture.isEmpty())
        expected.QuestionPicture = c.picture;
    expectSameRecord(record, expected);
}

QString repeat(const QString &call, int times)
{
    // repeat("draw(0,5)", 3) gives "draw(0,5) draw(0,5) draw(0,5)"; zero times gives an empty
    // string.
    return QStringList(times, call).join(' ');
}

std::function<void(ArithmeticQuestions &)> compare(int floor, int ceiling, int lower, int upper)
{
    // Arguments are captured by value so the returned lambda stays valid after the factory
    // returns.
    return [=](ArithmeticQuestions &q) { q.MakeCompareQuestion(floor, ceiling, lower, upper); };
}

std::function<void(ArithmeticQuestions &)> counting(int countLimit, int optionLimit)
{
    return [=](ArithmeticQuestions &q) { q.MakeCountingQuestion(countLimit, optionLimit); };
}

std::function<void(ArithmeticQuestions &)> numberRow(int low, int high, int mode)
{
    return [=](ArithmeticQuestions &q) { q.MakeNumberRowQuestion(low, high, mode); };
}

QString picture(const char *name)
{
    return AppPath + "DATA/picture/xueshu/" + name;
}

const QString Largest = QStringLiteral("下面的数字中，哪个数最大？");
const QString Smallest = QStringLiteral("下面的数字中，哪个数最小？");

// In each case the last draw(6) places the answer, and the key counts from 1: in the first case it
// returns 2, so the answer 20 sits at option 2 and the key is "3". Wrong values come from
// draw(0,20) below the answer; draw(6,20) moves a collision above the value it met, and draw(10)
// lands below half of 20.
INSTANTIATE_TEST_SUITE_P(Compare, ScriptedChoice, testing::Values(
    // The second wrong value meets the first and is moved up; the third meets
    // the second, drops below half onto the first, and a second pass moves it.
    ChoiceCase{"LargestResolvesCollisionsInPasses", compare(0, 100, 3, 30),
               {0, 20, 5, 5, 12, 12, 5, 15, 0, 19, 2},
               "reseed draw(3) draw(7,30) draw(0,20) draw(0,20) draw(6,20) draw(0,20) draw(10) draw(6,20) "
               "draw(0,20) draw(0,20) draw(6)",
               Largest, {"12", "5", "20", "15", "0", "19"}, "3"},
    // Floor 0 and lower 0: the answer starts at 5, so five smaller values exist.
    ChoiceCase{"LargestFromZeroStartsAtFive", compare(0, 100, 0, 20),
               {0, 5, 4, 3, 2, 1, 0, 0},
               "reseed draw(3) draw(5,20) " + repeat("draw(0,5)", 5) + " draw(6)",
               Largest, {"5", "4", "3", "2", "1", "0"}, "1"},
    ChoiceCase{"SmallestResolvesCollisionsInPasses", compare(0, 100, 2, 20),
               {1, 10, 60, 60, 30, 30, 60, 45, 11, 99, 5},
               "reseed draw(3) draw(2,20) draw(11,100) draw(11,100) draw(11,60) draw(11,100) draw(31,100) "
               "draw(11,60) draw(11,100) draw(11,100) draw(6)",
               Smallest, {"99", "60", "30", "45", "11", "10"}, "6"},
    // Positions 3 and 4 are drawn again together until both lie outside the
    // bounds and apart from the others; they may equal a bound.
    ChoiceCase{"BetweenRedrawsPairTogether", compare(0, 100, 5, 30),
               {2, 17, 40, 3, 40, 77, 20, 50, 40, 8, 30, 5, 1},
               "reseed draw(3) draw(6,30) draw(30,100) draw(5) draw(30,100) draw(41,100) " + repeat("draw(100)", 6)
                   + " draw(6)",
               QStringLiteral("下面的数字中，比5大，比30小的是哪个？"), {"40", "17", "3", "30", "5", "77"}, "2"},
    ChoiceCase{"BetweenFifthMeetsFirstNearTheTop", compare(0, 100, 5, 30),
               {2, 10, 80, 0, 80, 55, 99, 1, 0},
               "reseed draw(3) draw(6,30) draw(30,100) draw(5) draw(30,100) draw(30,80) draw(100) draw(100) draw(6)",
               QStringLiteral("下面的数字中，比5大，比30小的是哪个？"), {"10", "80", "0", "99", "1", "55"}, "1"}),
    [](const auto &info) { return std::string(info.param.name); });

// draw(4) places the answer among four options keyed a to d, and draw(5) picks the picture
// variant. In the first case they return 3 and 2, so 0 sits at option 3 with key d and picture
// 0_2.png. A count above nine uses a single picture, so 12 ignores its draw(5) of 0.
INSTANTIATE_TEST_SUITE_P(Counting, ScriptedChoice, testing::Values(
    ChoiceCase{"ZeroUsesPromptOfItsVariant", counting(10, 10),
               {0, 0, 3, 3, 7, 9, 3, 2},
               "reseed draw(10) draw(10) draw(1,10) draw(10) draw(4,10) draw(10) draw(4) draw(5)",
               QStringLiteral("树上有几片树叶？"), {"9", "3", "7", "0"}, "d", picture("0_2.png")},
    // At half, the first wrong value goes below; later ones at half go above.
    ChoiceCase{"CountAtHalf", counting(10, 10),
               {5, 5, 2, 5, 8, 8, 2, 4, 0, 1},
               "reseed draw(10) draw(10) draw(5) draw(10) draw(6,10) draw(10) draw(5) draw(3,10) draw(4) draw(5)",
               QStringLiteral("数一数，图中物体的数量是多少？"), {"5", "2", "8", "4"}, "a", picture("5_1.png")},
    ChoiceCase{"LateVariantHasOwnPrompt", counting(10, 10),
               {7, 1, 2, 3, 1, 4},
               "reseed draw(10) draw(10) draw(10) draw(10) draw(4) draw(5)",
               QStringLiteral("图中蓝色灯泡一共有几个？"), {"1", "7", "2", "3"}, "b", picture("7_4.png")},
    ChoiceCase{"OneWithVariantThree", counting(10, 10),
               {1, 0, 2, 3, 0, 3},
               "reseed draw(10) draw(10) draw(10) draw(10) draw(4) draw(5)",
               QStringLiteral("你知道树上有几只小鸟吗？"), {"1", "0", "2", "3"}, "a", picture("1_3.png")},
    ChoiceCase{"AboveNineHasOnePicture", counting(19, 21),
               {12, 0, 1, 2, 2, 0},
               "reseed draw(19) draw(21) draw(21) draw(21) draw(4) draw(5)",
               QStringLiteral("图中一共有多少只小猪？"), {"1", "0", "12", "2"}, "c", picture("12.png")},
    ChoiceCase{"EighteenHasTheLastPrompt", counting(19, 21),
               {18, 3, 4, 5, 0, 4},
               "reseed draw(19) draw(21) draw(21) draw(21) draw(4) draw(5)",
               QStringLiteral("图中一共有多少双鞋子？"), {"18", "3", "4", "5"}, "a", picture("18.png")}),
    [](const auto &info) { return std::string(info.param.name); });

const QString Missing = QStringLiteral("下面的数字顺序中，少了哪个数字？");

// The row fills slots 0 to 5 and the choices slots 6 to 9, keyed a to d. In the first case draw(6)
// returns 0, so the row 3, 13 … 53 loses 3 to "？". draw(4) returns 2, putting 3 in slot 8 with key
// c. Of the five later draws, 3 meets the answer and the second 40 meets the first, so both are
// dropped. In count mode only values strictly between the bounds count: 11 and 49 give 2. When
// none falls between, draw(6) picks a slot and draw(11,50) puts 30 there, making the count 1.
INSTANTIATE_TEST_SUITE_P(NumberRow, ScriptedChoice, testing::Values(
    // Options repeat a row number but never each other.
    ChoiceCase{"MissingFirstOfRisingTens", numberRow(0, 71, 0),
               {1, 0, 5, 3, 0, 2, 3, 40, 40, 13, 70},
               "draw(4) draw(2) draw(1,11) draw(0,5) draw(6) draw(4) " + repeat("draw(0,71)", 5),
               Missing, {"？", "13", "23", "33", "43", "53", "40", "13", "3", "70"}, "c"},
    ChoiceCase{"MissingLastOfFallingFives", numberRow(0, 71, 0),
               {3, 1, 10, 9, 5, 0, 1, 2, 3},
               "draw(4) draw(2) draw(1,11) draw(0,10) draw(6) draw(4) " + repeat("draw(0,71)", 3),
               Missing, {"34", "29", "24", "19", "14", "？", "9", "1", "2", "3"}, "a"},
    ChoiceCase{"MissingInRowOfOnes", numberRow(0, 71, 0),
               {2, 0, 1, 0, 3, 3, 1, 2, 4},
               "draw(4) draw(2) draw(1,11) draw(0,1) draw(6) draw(4) " + repeat("draw(0,71)", 3),
               Missing, {"0", "1", "2", "？", "4", "5", "1", "2", "4", "3"}, "d"},
    // The bounds themselves do not count. The first attempt puts the count in
    // slot 6, where it stays through the later attempts.
    ChoiceCase{"CountKeepsFirstSlotBetweenAttempts", numberRow(10, 50, 1),
               {5, 10, 11, 49, 50, 100, 6, 1, 1, 3, 0, 4, 5, 6, 2, 0, 1, 3, 0},
               repeat("draw(0,101)", 6) + " draw(7) " + repeat(repeat("draw(7)", 3) + " draw(4)", 3),
               QStringLiteral("比10大，比50小的有几个？"), {"5", "10", "11", "49", "50", "100", "2", "0", "1", "3"}, "a"},
    ChoiceCase{"CountForcesOneIntoRange", numberRow(10, 50, 1),
               {0, 1, 2, 50, 60, 70, 4, 30, 0, 2, 3, 4, 0},
               repeat("draw(0,101)", 6) + " draw(6) draw(11,50) " + repeat("draw(7)", 4) + " draw(4)",
               QStringLiteral("比10大，比50小的有几个？"), {"0", "1", "2", "50", "30", "70", "1", "2", "3", "4"}, "a"}),
    [](const auto &info) { return std::string(info.param.name); });

// The first three draws give 42, 7 and 42; the repeat of the answer 42 discards all three. The
// next three give 7, 8 and 9, and draw(4) returning 2 puts 42 at option 2 with key c. The maker
// also returns the answer, and with no text given the prompt stays as before.
INSTANTIATE_TEST_SUITE_P(Listen, ScriptedChoice, testing::Values(
    ChoiceCase{"RedrawsAllThreeTogether",
               [](ArithmeticQuestions &q) { EXPECT_EQ(q.MakeListenQuestion(), "42"); },
               {42, 7, 42, 9, 7, 8, 9, 2},
               repeat("draw(101)", 7) + " draw(4)",
               {}, {"8", "7", "42", "9"}, "c"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
