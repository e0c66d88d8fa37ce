#include "app/platform/Random.h"

#include <QDateTime>
#include <QRandomGenerator>

SeededRandom::SeededRandom(quint32 seed) : engine_(seed) {}

int SeededRandom::draw(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

int SeededRandom::draw(int a, int b)
{
    if (a == b)
        return a;
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
}

void SeededRandom::reseed()
{
    // The clock alone repeats when two reseeds fall in the same millisecond;
    // mixing in system entropy keeps successive questions apart.
    seed(quint32(QDateTime::currentMSecsSinceEpoch()) ^ QRandomGenerator::system()->generate());
}

void SeededRandom::seed(quint32 value)
{
    engine_.seed(value);
}
