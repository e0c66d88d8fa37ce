#pragma once

#include <QString>

class RandomSource;
struct Equation;
struct QuestionRecord;

// Makes the questions of the number learning and arithmetic windows. Every
// operation draws its numbers from the shared random source in a fixed order
// and writes one question into the record; fields that an operation does not
// make keep the values of earlier questions.
//
// Inputs outside the windows' limits never hang an operation: when no
// question can be made, the record keeps the last one.
class ArithmeticQuestions {
public:
    // movieAppPath: the program folder in movie form, ending in "/".
    ArithmeticQuestions(RandomSource &random, QuestionRecord &record, QString movieAppPath);

    // Choice questions.

    // Which of six numbers is the largest, the smallest, or between lower and
    // upper. Wrong values come from floor .. ceiling.
    void MakeCompareQuestion(int floor, int ceiling, int lower, int upper);
    // How many objects the picture shows (0 .. countLimit - 1), with four
    // options below optionLimit.
    void MakeCountingQuestion(int countLimit, int optionLimit);
    // Mode 0: the missing number of a row of six. Mode 1: how many of six
    // numbers lie strictly between low and high.
    void MakeNumberRowQuestion(int low, int high, int mode);
    // A number from 0 to 100 to pick by ear; returns it for the caller to speak.
    QString MakeListenQuestion();

    // Fill-in equations over numbers from 0 to range.
    void MakeAdditionQuestion(int range);
    void MakeSubtractionQuestion(int range);
    void MakeMultiplicationQuestion(int range);
    void MakeDivisionQuestion(int range);
    void MakeAddSubQuestion(int range);
    void MakeMixedQuestion(int range);

private:
    void missingNumberRow(int low, int high);
    void countWithinBounds(int low, int high);
    void write(const Equation &equation);

    RandomSource &random_;
    QuestionRecord &record_;
    QString movieAppPath_;
};
