#pragma once

#include <QString>
#include <array>

class RandomSource;
struct PatternRecord;

// One question of the observation window: its picture (a name in
// Data/picture/GuanCha, without ".png"), the letter of the right option and
// the question, which is also the name of its voice in Data/Sound/biaoti.
struct ObservationQuestion {
    const char *picture;
    const char *key;
    const char16_t *text;
};

// The 31 observation questions. Rows 16 to 19 share one picture: four
// children look at one scene from four sides.
const std::array<ObservationQuestion, 31> &ObservationTable();

// Reseeds, draws a row of the table and writes its key, question and
// picture (movie form, below movieAppPath) into the record; the rest of the
// record stays as it was.
void PickObservationQuestion(RandomSource &random, PatternRecord &record, const QString &movieAppPath);
