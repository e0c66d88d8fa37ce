#pragma once

#include "windows/AnswerCounters.h"
#include "windows/ModuleWindow.h"
#include "windows/QuestionTimer.h"

// Observation and imagination: a picture with a question, drawn at random
// from the observation table, and four options A to D. Long-lived: made at
// start-up, hidden on close, a new practice each time it is shown.
class ObservationWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "TfrmGuanCha";
    explicit ObservationWindow(Services &services);

    const AnswerCounters &counters() const { return counters_; }
    bool readsAloud() const { return readAloud_; }

    // 2000 ms after an answer: the next question (after the popup when the
    // answer was wrong).
    QuestionTimer tim_chuti;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void answered(bool right);
    void setReadAloud(const QString &args);
    void speakQuestion();
    void tim_chutiTimer();
    // Picks a question and hands it to the movie's variables.
    void pickQuestion();
    void callQuestionFrame();

    AnswerCounters counters_;
    bool readAloud_ = true;
    bool open_ = false;  // a question is shown and not yet answered
};
