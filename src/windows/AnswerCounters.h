#pragma once

#include <QString>

class Movie;

// The answers of one practice as the child sees them: total, right and
// wrong, shown in the movie as decimal texts.
struct AnswerCounters {
    int total = 0;
    int right = 0;
    int wrong = 0;

    void reset() { total = right = wrong = 0; }
    void countRight() { ++total, ++right; }
    void countWrong() { ++total, ++wrong; }

    // Sets the three variables; their names differ between movies.
    void show(Movie &movie, const QString &totalName = QStringLiteral("txt_total"),
              const QString &rightName = QStringLiteral("txt_right"),
              const QString &wrongName = QStringLiteral("txt_wrong")) const;
};
