#pragma once

#include <QString>

class RandomSource;
struct PatternRecord;

// Makes the questions of the pattern window: number rows within 20 from two
// fixed tables, number rows within 100 and 1000 from random patterns, and
// picture patterns. Every operation draws from the shared random source in
// a fixed order and writes into the record.
//
// A row of range 100 or 1000 that would show a term outside 0..range, or
// hide its own gap, is drawn again (a bounded number of times); the first
// try is exactly the draws described, so valid rows come as drawn.
class PatternQuestions {
public:
    // movieAppPath: the program folder in movie form, ending in "/".
    PatternQuestions(RandomSource &random, PatternRecord &record, QString movieAppPath);

    // range 0: a picture pattern of the level; 20: a row of the level's
    // table; 100 or 1000: a row of a random pattern; anything else only
    // draws the key.
    void MakePatternQuestion(int level, int range);

    // The terms of a range 100 or 1000 row, its gap and the missing number.
    void MakePatternRow(int level, int range);

    // The place (1..8) of the gap of the last row.
    int gap() const { return gap_; }

private:
    void makeOnce(int level, int range);
    void tableRow(int level);
    void drawWrongOptions(int key, int low, int middle, int whole);
    // Whether the row fits the range; marks its hidden places.
    bool showable(int range);

    void level1Within100();
    void level1Within1000();
    void level2Within100();
    void level2Within1000();
    void placeGap(int among);

    RandomSource &random_;
    PatternRecord &record_;
    QString movieAppPath_;
    int gap_ = 0;
};
