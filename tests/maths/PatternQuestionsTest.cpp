#include "ScriptedRandom.h"
#include "windows/PatternRecord.h"
#include "platform/Random.h"
#include "maths/PatternQuestions.h"
#include "maths/PatternRows.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

const QString AppPath = QStringLiteral("file:///C|/Lumikid/");
constexpr int G = PatternRecord::Gap;
constexpr int H = PatternRecord::Hidden;

struct PatternCase {
    const char *name;
    int level;
    int range;
    std::vector<int> script;
    QString calls;
    QString key;
    std::array<int, 8> terms;
    int answer;
    std::array<int, 4> options;
};

void PrintTo(const PatternCase &c, std::ostream *out)
{
    *out << c.name;
}

class ScriptedPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(ScriptedPattern, MakesExactlyThisRow)
{
    const PatternCase &c = GetParam();
    ScriptedRandom random;
    for (const int value : c.script)
        random.script({value});
    PatternRecord record;
    PatternQuestions(random, record, AppPath).MakePatternQuestion(c.level, c.range);
    EXPECT_EQ(random.calls.join(' '), c.calls);
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(record.PatternKey, c.key);
    EXPECT_EQ(record.PatternTerms, c.terms);
    EXPECT_EQ(record.PatternAnswer, c.answer);
    EXPECT_EQ(record.PatternOptions, c.options);
}

const QString Options20 = QStringLiteral("draw(11) draw(11,21) draw(21)");
const QString Options100 = QStringLiteral("draw(25) draw(25,50) draw(100)");

INSTANTIATE_TEST_SUITE_P(
    Rows, ScriptedPattern,
    testing::Values(
        // Level 1 row 0 (gap 2 3 4 5 6) reversed; the answer at d.
        PatternCase{"Within20Reversed", 1, 20, {3, 0, 1, 5, 15, 7},
                    "reseed draw(4) draw(46) draw(2) " + Options20, "d", {6, 5, 4, 3, 2, G, H, H}, 1, {5, 15, 7, 1}},
        // Level 2 row 43 in order; the first wrong options repeat the
        // answer, so all three are drawn again.
        PatternCase{"Within20WrongOptionsDrawnAgainTogether", 2, 20, {0, 43, 0, 3, 12, 4, 2, 12, 4},
                    "reseed draw(4) draw(44) draw(2) " + Options20 + ' ' + Options20, "a", {1, 19, 2, 18, G, 17, H, H},
                    3, {3, 2, 12, 4}},
        // Level 1 row 22 keeps its repeated terms.
        PatternCase{"Within20RepeatedTerms", 1, 20, {1, 22, 0, 0, 11, 2},
                    "reseed draw(4) draw(46) draw(2) " + Options20, "b", {1, G, 2, 2, 3, 3, H, H}, 1, {0, 1, 11, 2}},
        // Rising steps from 60: the step 11 is lowered to 8 (60 + 5 * 8 =
        // 100); T7 and T8 pass 100, so the gap is among six and they hide.
        PatternCase{"Within100RisingStepsHidePastTheRange", 1, 100, {1, 0, 60, 11, 3, 10, 30, 99},
                    "reseed draw(4) reseed draw(8) draw(0,70) draw(1,12) draw(1,7) " + Options100, "b",
                    {60, 68, G, 84, 92, 100, H, H}, 76, {10, 76, 30, 99}},
        // Falling steps from 30 by 5 reach -5 at T8: seven are shown, the
        // eighth place is hidden.
        PatternCase{"Within100FallingStepsShowNoNegativeTerm", 1, 100, {2, 1, 30, 5, 7, 20, 40, 60},
                    "reseed draw(4) reseed draw(8) draw(25,101) draw(1,12) draw(1,8) " + Options100, "c",
                    {30, 25, 20, 15, 10, 5, G, H}, 0, {20, 40, 0, 60}},
        // Pairs that sum to 50.
        PatternCase{"Within100ConstantSum", 1, 100, {0, 3, 50, 4, 1, 2, 3, 8, 1, 30, 70},
                    "reseed draw(4) reseed draw(8) draw(30,101) draw(0,10) draw(1,5) draw(1,5) draw(1,5) draw(1,9) " +
                        Options100,
                    "a", {4, 46, 5, 45, 7, 43, 10, G}, 40, {40, 1, 30, 70}},
        // Square steps from 30 leave the gap at T8, past the range: the
        // row is drawn again, from 5, with its gap at T2.
        PatternCase{"Within100RowHidingItsGapIsDrawnAgain", 2, 100, {0, 4, 0, 6, 8, 1, 30, 50, 2, 4, 0, 1, 2, 3, 40, 70},
                    "reseed draw(4) reseed draw(5) draw(0,2) draw(1,7) draw(1,9) " + Options100 +
                        " reseed draw(4) reseed draw(5) draw(0,2) draw(1,7) draw(1,9) " + Options100,
                    "c", {5, G, 10, 19, 35, 60, 96, H}, 6, {3, 40, 6, 70}},
        // A zigzag from T1 = 10 with a = 95 lowered to 90.
        PatternCase{"Within100Zigzag", 2, 100, {3, 2, 10, 95, 4, 1, 30, 50},
                    "reseed draw(4) reseed draw(5) draw(0,94) draw(6,101) draw(1,9) " + Options100, "d",
                    {10, 100, 11, G, 12, 98, 13, 97}, 99, {1, 30, 50, 99}},
        // Products: 3, 6, 12 ... within 1000.
        PatternCase{"Within1000Products", 1, 1000, {0, 8, 3, 2, 6, 100, 300, 700},
                    "reseed draw(4) reseed draw(9) draw(1,10) draw(2,5) draw(1,7) draw(250) draw(250,500) draw(1000)",
                    "a", {3, 6, 12, 24, 48, G, H, H}, 96, {96, 100, 300, 700}},
        // Level 2, a linear rule: T1 = 2 * 3, then times 2 plus 1.
        PatternCase{"Within1000LinearRuleDrawsItsProductLeftFirst", 2, 1000, {1, 0, 2, 2, 3, 2, 1, 5, 10, 260, 900},
                    "reseed draw(4) reseed draw(5) draw(0,3) draw(1,4) draw(1,7) draw(2,4) draw(1,5) draw(1,9) "
                    "draw(250) draw(250,500) draw(1000)",
                    "b", {6, 13, 27, 55, G, 223, 447, 895}, 111, {10, 111, 260, 900}}),
    [](const testing::TestParamInfo<PatternCase> &info) { return std::string(info.param.name); });

TEST(PatternQuestions, APicturePatternTakesItsKeyFromTheLevelsTable)
{
    for (const auto &[level, drawn, key, folder] : {std::tuple{1, 4, "b", "Easy"}, {2, 19, "a", "Hard"}, {1, 0, "c", "Easy"}}) {
        ScriptedRandom random({drawn});
        PatternRecord record;
        record.PatternTerms = {1, 2, 3, 4, 5, 6, 7, 8};
        PatternQuestions(random, record, AppPath).MakePatternQuestion(level, 0);
        EXPECT_EQ(random.calls.join(' '), "reseed draw(20)");
        EXPECT_EQ(record.PatternKey, key);
        EXPECT_EQ(record.PatternPicture,
                  QStringLiteral("%1DATA/picture/ZhaoGuilu/%2/%3.png").arg(AppPath, folder).arg(drawn + 1));
        EXPECT_EQ(record.PatternTerms[7], 8) << "nothing else changes";
    }
}

TEST(PatternQuestions, AnotherRangeOnlyDrawsTheKey)
{
    ScriptedRandom random({2});
    PatternRecord record;
    PatternQuestions(random, record, AppPath).MakePatternQuestion(1, 50);
    EXPECT_EQ(random.calls.join(' '), "reseed draw(4)");
    EXPECT_EQ(record.PatternKey, "c");
}

// The stored rows: one gap each, and the answer fits the row read either way
// (the tables are checked once here, not term by term).
TEST(PatternQuestions, EveryStoredRowHasOneGapWithinTwenty)
{
    for (const int level : {1, 2}) {
        const auto rows = StoredRows(level);
        EXPECT_EQ(rows.size(), level == 1 ? 46u : 44u);
        for (const StoredRow &row : rows) {
            EXPECT_EQ(std::count(row.terms.begin(), row.terms.end(), G), 1);
            for (const int term : row.terms)
                EXPECT_TRUE(term == G || (term >= 0 && term <= 20));
            EXPECT_TRUE(row.answer >= 0 && row.answer <= 20);
        }
    }
}

// Many draws of every level and range: what the child sees is a row within
// the range with its one gap among the shown places, hidden places after
// them, and four different options, the key's being the missing number.
TEST(PatternQuestions, EveryRowShowsTermsWithinItsRangeAndItsGap)
{
    SeededRandom random(7);
    PatternRecord record;
    PatternQuestions questions(random, record, AppPath);
    for (const int level : {1, 2}) {
        for (const int range : {20, 100, 1000}) {
            for (int i = 0; i < 20000; ++i) {
                questions.MakePatternQuestion(level, range);
                const auto &t = record.PatternTerms;
                const int shown = t[6] < G ? 6 : t[7] < G ? 7 : 8;
                SCOPED_TRACE(testing::Message() << "level " << level << " range " << range << " terms " << t[0] << ' '
                                                << t[1] << ' ' << t[2] << ' ' << t[3] << ' ' << t[4] << ' ' << t[5]
                                                << ' ' << t[6] << ' ' << t[7]);
                ASSERT_EQ(std::count(t.begin(), t.begin() + shown, G), 1);
                for (int k = 0; k < shown; ++k)
                    ASSERT_TRUE(t[k] == G || (t[k] >= 0 && t[k] <= range));
                for (int k = shown; k < 8; ++k)
                    ASSERT_EQ(t[k], H);
                const int key = record.PatternKey.at(0).unicode() - u'a';
                ASSERT_EQ(record.PatternOptions[key], record.PatternAnswer);
                ASSERT_TRUE(record.PatternAnswer >= 0 && record.PatternAnswer <= range);
                const auto &o = record.PatternOptions;
                for (int a = 0; a < 4; ++a)
                    for (int b = a + 1; b < 4; ++b)
                        ASSERT_NE(o[a], o[b]);
            }
        }
    }
}

} // namespace
