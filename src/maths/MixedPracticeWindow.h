#pragma once

#include "windows/PracticeWindow.h"
#include "windows/CataloguePractice.h"
#include "maths/MixedSubjects.h"

class QComboBox;

// Mixed practice: questions of one subject (the opener's hint names it) and
// one of its categories, chosen in the box at the top right, in a shuffled
// order. Returns to the menu that the hint names.
class MixedPracticeWindow : public PracticeWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmzhlx";
    explicit MixedPracticeWindow(Services &services);

    QComboBox *cmblist = nullptr;

    const CataloguePractice &practice() const { return practice_; }
    const MixedSubject &subject() const { return subject_; }

    std::vector<TourStep> tourSteps() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void returnToMenu() override;
    bool askNextQuestion() override;
    std::optional<QString> rightAnswerText() const override;
    void answerTaken(bool right) override;

private:
    void cmblistChange();
    void speakQuestion();
    // The question at the practice position; false when there is none.
    bool showNextQuestion();
    void resetCounters();

    CataloguePractice practice_;
    MixedSubject subject_;
    int shown_ = -1;  // the item on show
};
