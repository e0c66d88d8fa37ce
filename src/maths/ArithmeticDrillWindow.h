#pragma once

#include "windows/PracticeWindow.h"
#include "maths/ArithmeticQuestions.h"

// The arithmetic drill: equations with a blank to fill in, a running score,
// and the right answer shown after each wrong one. The operation chosen
// last stays chosen for the next window of the run.
class ArithmeticDrillWindow : public PracticeWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmsdys";
    explicit ArithmeticDrillWindow(Services &services);

    // The operation names the drill knows ("加法" … "加减乘除").
    static const QStringList &operationNames();

    int range() const { return range_; }

    Timer Timer1;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormClose(CloseAction &action) override;
    bool askNextQuestion() override;
    std::optional<QString> rightAnswerText() const override;

private:
    void startPractice(const QString &operation, int range);
    void chooseRange(const QString &args);
    // Makes a question of the drill's operation; false when none is chosen.
    bool makeQuestion();

    ArithmeticQuestions questions_;
    int range_ = 10;
};
