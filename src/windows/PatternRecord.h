#pragma once

#include <QString>
#include <array>

// The pattern question that the generator made last (and the observation
// question the observation window picked). Each call overwrites the fields
// it sets and leaves the others as they were.
struct PatternRecord {
    // Terms T1..T8 of a number row: Gap marks the missing one, Hidden a
    // place that is not shown.
    static constexpr int Gap = -1;
    static constexpr int Hidden = -100;

    std::array<int, 4> PatternOptions{};  // values of options a..d
    QString PatternKey;                   // "a".."d"
    QString PatternPicture;               // movie form
    QString ObservationText;
    int PatternAnswer = 0;
    std::array<int, 8> PatternTerms{};
};
