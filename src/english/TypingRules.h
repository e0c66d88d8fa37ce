#pragma once

#include <QString>

// The rules of typing practice that do not need the window: what falls,
// how fast, where letters start and what the status line says.

// Capital letters and digits, drawn uniformly.
inline const QString TypingAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

constexpr int FallingLetterCount = 11;
constexpr int FallingLetterSize = 80;
// A letter whose top edge is above this is still mostly above the play area
// and cannot be hit.
constexpr int HittableTop = -50;

// A half-open range of whole numbers [low, high).
struct WholeRange {
    int low;
    int high;
};

// The three falling speeds, by their buttons "慢", "中" and "快".
struct SpeedLevel {
    WholeRange step;  // pixels a tick, drawn per letter
    int tickMs;
    QString status;
};
SpeedLevel TypingSpeedLevel(int level);  // 0, 1 or 2
constexpr int DefaultSpeedLevel = 1;

// Where a letter's top edge starts, by its number 0..10: at the start of a
// round, and after it was hit or reached the bar.
WholeRange StartTopRange(int letter);
WholeRange AgainTopRange(int letter);

// Seconds of a round by the time-limit entry; 0 for no limit.
int RoundSeconds(int entry);

// Only digits and the letters A to Z, either case, play.
bool IsTypingKey(QChar key);

// "共输入：[n]个字母，有[n]个不正确，正确率：【n%】", the accuracy truncated.
QString TypingScoreLine(int total, int right, int wrong);
