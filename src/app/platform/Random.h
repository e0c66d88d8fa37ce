#pragma once

#include <QtGlobal>
#include <random>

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

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint32 seed = 0);

    int draw(int n) override;
    int draw(int a, int b) override;
    void reseed() override;
    void seed(quint32 value);

private:
    std::mt19937 engine_;
};
