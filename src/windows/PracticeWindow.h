#pragma once

#include "windows/AnswerCounters.h"
#include "windows/ModuleWindow.h"
#include "windows/QuestionTimer.h"

#include <optional>

// What a practice adds to its window's set-up.
struct PracticeSetup {
    WindowSetup window;
    int questionMs = 2000;   // from an answer to the next question
    int afterWrongMs = 0;    // from a wrong answer to the popup, when sooner; 0: the same
    bool praises = true;     // a right answer is praised and a wrong one encouraged
    int wrongVoices = 5;     // the encouragements drawn from: wrong_0 … wrong_<n - 1>
};

// A practice that asks one question at a time. The movie judges the child's
// answer and reports it (the window sends it to answered()); each question
// counts once. The answer is praised or encouraged and counted, and after
// the pause (tim_chuti) the popup shows the right answer of a wrong one and
// the next question comes. Closing stops the loop.
class PracticeWindow : public ModuleWindow {
    Q_OBJECT
public:
    PracticeWindow(Services &services, PracticeSetup setup);

    const AnswerCounters &counters() const { return counters_; }

    QuestionTimer tim_chuti;

protected:
    // Shows the next question; false when there is none to answer.
    virtual bool askNextQuestion() = 0;
    // The right answer of the question just answered, as the popup shows
    // it; none when no question was on show.
    virtual std::optional<QString> rightAnswerText() const = 0;
    // An answer was taken, before the pause: the practice can move on.
    virtual void answerTaken(bool right) { Q_UNUSED(right); }

    // The child's answer to the question on show.
    void answered(bool right);
    // A question on show now waits for its answer.
    void questionAsked() { open_ = true; }
    // No question waits any more, and the next comes after the pause.
    void skipQuestion();
    // Nothing pending: no question open, no pause running, no popup due.
    void stopQuestions();

    void whenClosing(CloseAction &action) override;

    AnswerCounters counters_;

private:
    void tim_chutiTimer();

    PracticeSetup setup_;
    bool open_ = false;
};
