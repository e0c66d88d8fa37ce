#pragma once

#include "platform/Timer.h"

#include <utility>

// A practice's question timer (tim_chuti): when it fires the next question
// comes. After a wrong answer it carries the show-answer mark (its tag -1):
// the tick first shows the right answer of the question just answered.
class QuestionTimer : public Timer {
public:
    using Timer::Timer;

    int tag = 0;
    void markAnswer() { tag = -1; }
    // Clears the mark; true when it was set.
    bool takeMark() { return std::exchange(tag, 0) == -1; }
};
