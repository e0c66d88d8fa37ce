/*
 * Answers draws from the front of a script queue, logs each call, and checks each scripted value
 * against the call's half-open range.
 */
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

int ScriptedRandom::next(int low, int highExclusive, const QString &call, int fallback)
{
    calls.append(call);
    if (script_.empty())
        return fallback;
    const int value = script_.front();
    script_.pop_front();
    // An empty range accepts only its low bound: draw(0) and draw(5,5) accept only 0 and 5.
    const bool inRange = low == highExclusive ? value == low : (value >= low && value < highExclusive);
    EXPECT_TRUE(inRange) << "scripted " << value << " for " << call.toStdString();
    return value;
}

int ScriptedRandom::draw(int n)
{
    const int high = std::max(n, 0);
    // The fallback draw runs on every call, scripted or not, so the values after the script ends
    // depend on how many draws came before.
    return next(0, high, QStringLiteral("draw(%1)").arg(n), fallback_.draw(n));
}

int ScriptedRandom::draw(int a, int b)
{
    return next(std::min(a, b), std::max(a, b), QStringLiteral("draw(%1,%2)").arg(a).arg(b), fallback_.draw(a, b));
}

void ScriptedRandom::reseed()
{
    calls.append(QStringLiteral("reseed"));
}
