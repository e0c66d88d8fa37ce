/*
 * Holds the window-free rules of typing practice: speed levels, start heights, round lengths,
 * which keys play and the score line, as plain functions with no state.
 */
#include "english/TypingRules.h"

#include <algorithm>

SpeedLevel TypingSpeedLevel(int level)
{
    // Out-of-range levels are clamped: -1 gives the slowest level, 7 the fastest.
    switch (std::clamp(level, 0, 2)) {
    case 0:
        return {{1, 2}, 50, QStringLiteral("转换字母下落速度为：[较慢]，重新记录数据。")};
    case 1:
        return {{1, 3}, 38, QStringLiteral("转换字母下落速度为：[一般]，重新记录数据。")};
    default:
        return {{1, 5}, 30, QStringLiteral("转换字母下落速度为：[稍快]，重新记录数据。")};
    }
}

WholeRange StartTopRange(int letter)
{
    if (letter == 9)
        return {-310, -150};
    if (letter == 10)
        return {-300, -220};
    return {-250, -80};
}

WholeRange AgainTopRange(int letter)
{
    if (letter == 9)
        return {-310, -120};
    return StartTopRange(letter);
}

int RoundSeconds(int entry)
{
    constexpr int seconds[] = {0, 60, 180, 300};
    // Entries outside 0 to 3 give 0, the same as no limit.
    return entry >= 0 && entry < 4 ? seconds[entry] : 0;
}

bool IsTypingKey(QChar key)
{
    const char16_t c = key.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString TypingScoreLine(int total, int right, int wrong)
{
    // Integer division truncates: 2 right of 3 gives 66; with no input the accuracy is 0 and no
    // division is made.
    const int accuracy = total > 0 ? right * 100 / total : 0;
    return QStringLiteral("共输入：[%1]个字母，有[%2]个不正确，正确率：【%3%】").arg(total).arg(wrong).arg(accuracy);
}
