#pragma once

#include "windows/AnswerCounters.h"
#include "windows/ModuleWindow.h"
#include "windows/QuestionTimer.h"
#include "windows/CataloguePractice.h"
#include "maths/MixedSubjects.h"

class QComboBox;

// Mixed practice: questions of one subject (the opener's hint names it) and
// one of its categories, chosen in the box at the top right, in a shuffled
// order. Returns to the menu that the hint names.
class MixedPracticeWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmzhlx";
    explicit MixedPracticeWindow(Services &services);

    QComboBox *cmblist = nullptr;

    const AnswerCounters &counters() const { return counters_; }
    const CataloguePractice &practice() const { return practice_; }
    const MixedSubject &subject() const { return subject_; }

    // 1000 ms after a right answer the next question; after a wrong one
    // the popup at once, then the next question.
    QuestionTimer tim_chuti;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void cmblistChange();
    void answered(bool right);
    void speakQuestion();
    void tim_chutiTimer();
    void showNextQuestion();
    void resetCounters();

    CataloguePractice practice_;
    AnswerCounters counters_;
    MixedSubject subject_;
    int shown_ = -1;     // the item on show
    bool open_ = false;  // shown and not yet answered
};
