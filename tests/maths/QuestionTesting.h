#pragma once

#include "ScriptedRandom.h"
#include "platform/Random.h"
#include "maths/ArithmeticQuestions.h"
#include "windows/QuestionRecord.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline const QString AppPath = QStringLiteral("file:///C|/Lumikid/");

// A record that holds a previous question in every field, so that a test sees
// which fields an operation leaves alone.
inline QuestionRecord previousQuestion()
{
    QuestionRecord record;
    record.QuestionText = QStringLiteral("old text");
    record.AnswerKey = QStringLiteral("old key");
    for (int i = 0; i < 10; ++i)
        record.OptionTexts[i] = QStringLiteral("old %1").arg(i);
    record.QuestionPicture = QStringLiteral("old.png");
    record.WidthCode = 999;
    record.QuestionFrame = 99;
    return record;
}

inline void expectSameRecord(const QuestionRecord &actual, const QuestionRecord &expected)
{
    EXPECT_EQ(actual.QuestionText, expected.QuestionText);
    EXPECT_EQ(actual.AnswerKey, expected.AnswerKey);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(actual.OptionTexts[i], expected.OptionTexts[i]) << "option " << i;
    EXPECT_EQ(actual.QuestionPicture, expected.QuestionPicture);
    EXPECT_EQ(actual.WidthCode, expected.WidthCode);
    EXPECT_EQ(actual.QuestionFrame, expected.QuestionFrame);
}

// Runs one operation on scripted draws and a record holding a previous
// question; checks that it asked for exactly the scripted draws.
template <typename Ask>
QuestionRecord askScripted(const std::vector<int> &script, const QString &calls, Ask ask)
{
    ScriptedRandom random;
    for (const int value : script)
        random.script({value});
    QuestionRecord record = previousQuestion();
    ArithmeticQuestions questions(random, record, AppPath);
    ask(questions);
    EXPECT_EQ(random.calls.join(' '), calls);
    EXPECT_TRUE(random.exhausted());
    return record;
}

// The real generator, reseeded from a counter instead of the clock so that
// a failing question can be made again.
class CountedSeeds : public RandomSource {
public:
    explicit CountedSeeds(quint32 first = 1) : next_(first) { inner_.seed(first); }
    int draw(int n) override { return inner_.draw(n); }
    int draw(int a, int b) override { return inner_.draw(a, b); }
    void reseed() override { inner_.seed(next_++); }

private:
    SeededRandom inner_;
    quint32 next_;
};
