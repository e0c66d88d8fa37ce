#pragma once

#include "windows/PracticeWindow.h"
#include "windows/CataloguePractice.h"

// Perception of quantity: bigger, longer, heavier, more. The questions of
// the catalogue LDGZ_DS, each with its picture, in a shuffled order; the
// movie judges the choice among four options, the window praises, counts
// and after a wrong answer shows the text of the right option.
class QuantityWindow : public PracticeWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmldgz";
    explicit QuantityWindow(Services &services);

    const CataloguePractice &practice() const { return practice_; }

    std::vector<TourStep> tourSteps() override;

protected:
    void FormShow() override;
    bool askNextQuestion() override;
    std::optional<QString> rightAnswerText() const override;
    void answerTaken(bool right) override;

private:
    void startPractice();
    void setReadAloud(const QString &args);
    void speakQuestion();
    // The question at the practice position; false when there is none.
    bool showNextQuestion();
    void resetCounters();

    CataloguePractice practice_;
    QString catalogueName_;  // empty until the practice starts
    bool readAloud_ = true;
    int shown_ = -1;  // the item on show
};
