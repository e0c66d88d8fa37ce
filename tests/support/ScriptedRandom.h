#pragma once

#include "platform/Random.h"

#include <QStringList>
#include <deque>

// Answers draws from a script, in order; past its end, from a fixed seed.
// Every call is logged ("draw(6)", "draw(3,10)", "reseed"), and a scripted
// value outside the call's range is reported as a failure.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::initializer_list<int> script = {}) : script_(script) {}

    void script(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
    bool exhausted() const { return script_.empty(); }

    int draw(int n) override;
    int draw(int a, int b) override;
    void reseed() override;

    QStringList calls;

private:
    int next(int low, int highExclusive, const QString &call, int fallback);

    std::deque<int> script_;
    SeededRandom fallback_{12345};
};
