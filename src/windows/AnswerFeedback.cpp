/*
 * Plays a random feedback voice from the bguse set and updates the practice's counters for each
 * judged answer.
 */
#include "windows/AnswerFeedback.h"

#include "windows/AnswerCounters.h"
#include "windows/QuestionTimer.h"
#include "windows/Services.h"
#include "windows/Voice.h"
#include "platform/Random.h"

namespace {
const QString Feedback = QStringLiteral("bguse");
} // namespace

void Praise(const Services &services)
{
    PlayVoice(services, QStringLiteral("right_%1").arg(services.random.draw(6)), Feedback);
}

void TakeAnswer(const Services &services, bool right, AnswerCounters &counters, QuestionTimer &timer, int wrongVoices)
{
    if (right) {
        Praise(services);
        // A right answer leaves the question timer untouched.
        counters.countRight();
    } else {
        PlayVoice(services, QStringLiteral("wrong_%1").arg(services.random.draw(wrongVoices)), Feedback);
        counters.countWrong();
        // Only a wrong answer marks the timer, after the count is taken.
        timer.markAnswer();
    }
}
