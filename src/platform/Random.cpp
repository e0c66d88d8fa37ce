/*
 * Produces uniform integers from one 64-bit state: next advances and mixes it, below rejects
 * values that would bias a modulo, both draw forms map onto below, and reseed mixes two clocks and
 * a count into the state.
 */
#include "platform/Random.h"

#include <QDateTime>
#include <QElapsedTimer>

quint64 SeededRandom::next()
{
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 SeededRandom::below(quint64 range)
{
    // For range 10, the top six values are redrawn; callers never pass 0.
    const quint64 limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % range;
    quint64 value;
    do {
        value = next();
    } while (value >= limit);
    return value % range;
}

int SeededRandom::draw(int n)
{
    if (n <= 0)
        return 0;
    return int(below(quint64(n)));
}

int SeededRandom::draw(int a, int b)
{
    if (a == b)
        return a;
    const qint64 low = std::min(a, b);
    const qint64 high = std::max(a, b);
    // draw(5, 2) gives 2 + below(3), so 2 .. 4.
    return int(low + qint64(below(quint64(high - low))));
}

void SeededRandom::reseed()
{
    // The wall clock alone repeats when two reseeds fall in the same
    // millisecond: the monotonic nanoseconds and a count keep them apart.
    static QElapsedTimer monotonic;
    static quint64 count = 0;
    if (!monotonic.isValid())
        monotonic.start();
    state_ = quint64(QDateTime::currentMSecsSinceEpoch()) * 0x2545F4914F6CDD1DULL
        ^ quint64(monotonic.nsecsElapsed()) ^ (++count << 48);
}
