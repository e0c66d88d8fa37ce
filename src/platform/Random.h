#pragma once

#include <QtGlobal>
#include <cstdint>
#include <limits>

// The program's one source of uniform random integers.
//   draw(n)    : 0 .. n-1, and 0 when n <= 0
//   draw(a, b) : a .. b-1 when a < b, b .. a-1 when b < a, a when a == b
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw(int n) = 0;
    virtual int draw(int a, int b) = 0;
    virtual void reseed() = 0;  // from the clock
};

// SplitMix64: tiny state, so reseeding before every question costs nothing.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint64 seed = 0) : state_(seed) {}

    int draw(int n) override;
    int draw(int a, int b) override;
    void reseed() override;
    void seed(quint64 value) { state_ = value; }

private:
    // Uniform in 0 .. range-1, without modulo bias.
    quint64 below(quint64 range);
    quint64 next();

    quint64 state_;
};
