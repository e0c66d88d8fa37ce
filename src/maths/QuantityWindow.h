#pragma once

#include "windows/AnswerCounters.h"
#include "windows/ModuleWindow.h"
#include "windows/QuestionTimer.h"
#include "windows/CataloguePractice.h"

// Perception of quantity: bigger, longer, heavier, more. The questions of
// the catalogue LDGZ_DS, each with its picture, in a shuffled order; the
// movie judges the choice among four options, the window praises, counts
// and after a wrong answer shows the text of the right option.
class QuantityWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmldgz";
    explicit QuantityWindow(Services &services);

    const AnswerCounters &counters() const { return counters_; }
    const CataloguePractice &practice() const { return practice_; }

    // 2000 ms after a right answer the next question; after a wrong one
    // the popup at once, then the next question.
    QuestionTimer tim_chuti;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void startPractice();
    void answered(bool right);
    void setReadAloud(const QString &args);
    void speakQuestion();
    void tim_chutiTimer();
    void showNextQuestion();
    void resetCounters();

    CataloguePractice practice_;
    AnswerCounters counters_;
    QString catalogueName_;  // empty until the practice starts
    bool readAloud_ = true;
    int shown_ = -1;     // the item on show
    bool open_ = false;  // shown and not yet answered
};
