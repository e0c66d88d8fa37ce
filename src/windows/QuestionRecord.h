#pragma once

#include <QString>
#include <array>

// The arithmetic question that the generator made last. Each generator call
// overwrites the fields it sets and leaves the others as they were.
struct QuestionRecord {
    QString QuestionText;
    QString AnswerKey;
    std::array<QString, 10> OptionTexts;
    QString QuestionPicture;
    int WidthCode = 0;
    int QuestionFrame = 0;
};
