#pragma once

#include "windows/PracticeWindow.h"

// Observation and imagination: a picture with a question, drawn at random
// from the observation table, and four options A to D. Long-lived: made at
// start-up, hidden on close, a new practice each time it is shown.
class ObservationWindow : public PracticeWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "TfrmGuanCha";
    explicit ObservationWindow(Services &services);

    bool readsAloud() const { return readAloud_; }

    std::vector<TourStep> tourSteps() override;

protected:
    void FormShow() override;
    bool askNextQuestion() override;
    std::optional<QString> rightAnswerText() const override;

private:
    void setReadAloud(const QString &args);
    void speakQuestion();
    // Picks a question and hands it to the movie's variables.
    void pickQuestion();
    void callQuestionFrame();

    bool readAloud_ = true;
};
