#include "windows/AnswerFeedback.h"

#include "windows/AnswerCounters.h"
#include "windows/QuestionTimer.h"
#include "windows/Services.h"
#include "windows/Voice.h"
#include "platform/Random.h"

void TakeAnswer(const Services &services, bool right, AnswerCounters &counters, QuestionTimer &timer, int wrongVoices)
{
    const QString feedback = QStringLiteral("bguse");
    if (right) {
        PlayVoice(services, QStringLiteral("right_%1").arg(services.random.draw(6)), feedback);
        counters.countRight();
    } else {
        PlayVoice(services, QStringLiteral("wrong_%1").arg(services.random.draw(wrongVoices)), feedback);
        counters.countWrong();
        timer.markAnswer();
    }
}
