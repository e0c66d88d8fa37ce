#pragma once

#include <QString>

struct Services;

// The wrong-answer popup (WrongAnswerPopup) with the right answer, shown modally:
// returns when the child has closed it.
void ShowWrongAnswer(Services &services, const QString &answer);
