#pragma once

#include <QList>
#include <QString>

// A question of the brain-teaser and riddle window with its answer. Riddle
// questions break their lines with "\r" and end with a hint in brackets.
struct Teaser {
    QString question;
    QString answer;
};

// The built-in tables: 200 brain teasers (caption "急转弯") and 100 riddles
// (caption "猜谜语"), written for children of three to eight.
const QList<Teaser> &BrainTeaserTable();
const QList<Teaser> &RiddleTable();
