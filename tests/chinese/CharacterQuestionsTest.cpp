/*
 * Checks the question logic behind character practice: DrawCharacterQuestion picks positions from
 * a pool through a random source, CanAskCharacterQuestion says whether any question exists, and
 * PlaceCharacterOptions sets the right answer among the three others. ScriptedRandom feeds fixed
 * draws and records each call, so each test traces one exact sequence.
 */
#include "chinese/CharacterQuestions.h"

#include "ScriptedRandom.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Positions in questions are 1-based, so 一 is position 1.
const QStringList Characters = {"一", "二", "三", "人", "口", "日"};
const QStringList Readings = {"yī", "èr", "sān", "rén", "kǒu", "rì"};

} // namespace

// A position drawn twice is drawn again; an other with the answer's
// reading starts the whole draw again.
TEST(CharacterQuestionsTest, DrawsFourDifferentCharactersOfOtherReadings)
{
    const QStringList readings = {"yī", "yī", "sān", "rén", "kǒu", "rì"};
    // All four positions are drawn, a repeat drawn again, before readings are compared: answer 0
    // (一), others 0 again, then 1, 2, 3; 二 shares yī, so the draw restarts with answer 2 (三) and
    // others 0, 3, 4, giving positions 3, 1, 4, 5.
    ScriptedRandom random{0, 0, 1, 2, 3, /* 二 reads as 一: again */ 2, 0, 3, 4};
    const auto question = DrawCharacterQuestion(random, Characters, readings, {1, 6}, CharacterQuestionKind::Character);
    ASSERT_TRUE(question);
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(question->answer, 3);
    EXPECT_EQ(question->others, (std::array<int, 3>{1, 4, 5}));
    // A Character question shows the character and expects its reading; the options are the
    // others' readings in draw order.
    EXPECT_EQ(question->topic, "三");
    EXPECT_EQ(question->expected, "sān");
    EXPECT_EQ(question->options, (std::array<QString, 3>{"yī", "rén", "kǒu"}));
}

TEST(CharacterQuestionsTest, AGroupPoolDrawsOnlyItsFive)
{
    // Pool {2, 5} covers positions 2 to 6 and each draw asks for a value below 5: 4 maps to 6 (日),
    // then 0, 2, 3 to 2, 4, 5.
    ScriptedRandom random{4, 0, 2, 3};
    const auto question = DrawCharacterQuestion(random, Characters, Readings, {2, 5}, CharacterQuestionKind::Reading);
    ASSERT_TRUE(question);
    EXPECT_EQ(random.calls, QStringList(4, "draw(5)"));
    EXPECT_EQ(question->answer, 6);
    EXPECT_EQ(question->others, (std::array<int, 3>{2, 4, 5}));
    // The Reading kind swaps roles: the reading is shown and characters are the choices.
    EXPECT_EQ(question->topic, "rì");
    EXPECT_EQ(question->expected, "日");
    EXPECT_EQ(question->options, (std::array<QString, 3>{"二", "人", "口"}));
}

// Where no question can be drawn there is none, and where one can but the
// draws keep missing it, the first that can be asked is taken.
TEST(CharacterQuestionsTest, NeverLoopsForever)
{
    struct Case {
        const char *what;
        QStringList readings;
        CharacterPool pool;
        bool askable;
    };
    // Five equal readings leave no other to pair with, three characters cannot fill four
    // positions, and blank readings count as none; one distinct reading suffices when the three
    // others, though alike, differ from it.
    const Case cases[] = {
        {"five alike", {"shì", "shì", "shì", "shì", "shì", "rì"}, {1, 5}, false},
        {"three characters", Readings.mid(0, 3), {1, 3}, false},
        {"no readings", {" ", " ", " ", " ", " ", " "}, {1, 6}, false},
        {"one answer only", {"a", "b", "b", "b", "b", "b"}, {1, 6}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CanAskCharacterQuestion(c.readings, c.pool), c.askable);
        // Nothing is scripted, so the result cannot lean on chosen draws; any question must still
        // have four distinct positions and no option equal to the expected answer.
        ScriptedRandom random;
        const QStringList characters = Characters.mid(0, c.readings.size());
        const auto question = DrawCharacterQuestion(random, characters, c.readings, c.pool,
                                                    CharacterQuestionKind::Character, 50);
        EXPECT_EQ(question.has_value(), c.askable);
        if (question) {
            QSet<int> positions{question->answer, question->others[0], question->others[1], question->others[2]};
            EXPECT_EQ(positions.size(), 4);
            for (const QString &option : question->options)
                EXPECT_NE(option, question->expected);
        }
    }
}

// The right letter for each draw, and the others around it: for "d" the
// second other goes first.
TEST(CharacterQuestionsTest, PlacesTheOptionsByTheDraw)
{
    CharacterQuestion question;
    question.expected = "E";
    question.options = {"1", "2", "3"};
    const std::pair<int, std::pair<const char *, std::array<QString, 4>>> table[] = {
        {0, {"a", {"E", "1", "2", "3"}}}, {4, {"a", {"E", "1", "2", "3"}}}, {1, {"b", {"1", "E", "2", "3"}}},
        {5, {"b", {"1", "E", "2", "3"}}}, {2, {"c", {"1", "2", "E", "3"}}}, {6, {"c", {"1", "2", "E", "3"}}},
        {3, {"d", {"2", "3", "1", "E"}}}, {7, {"d", {"2", "3", "1", "E"}}},
    };
    // The draw modulo 4 picks the letter: 7 gives 3, so d, where the options run second, third,
    // first and then the right answer.
    for (const auto &[s, expected] : table) {
        const PlacedOptions placed = PlaceCharacterOptions(s, question);
        EXPECT_EQ(placed.letter, QLatin1String(expected.first)) << s;
        EXPECT_EQ(placed.texts, expected.second) << s;
    }
}
