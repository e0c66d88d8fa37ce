#pragma once

#include "windows/AnswerCounters.h"
#include "windows/ModuleWindow.h"
#include "windows/QuestionTimer.h"
#include "maths/ArithmeticQuestions.h"

// The arithmetic drill: equations with a blank to fill in, a running score,
// and the right answer shown after each wrong one. The operation chosen
// last stays chosen for the next window of the run.
class ArithmeticDrillWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmsdys";
    explicit ArithmeticDrillWindow(Services &services);

    // The operation names the drill knows ("加法" … "加减乘除").
    static const QStringList &operationNames();

    int range() const { return range_; }
    const AnswerCounters &counters() const { return counters_; }

    QuestionTimer tim_chuti;
    Timer Timer1;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void startPractice(const QString &operation, int range);
    void chooseRange(const QString &args);
    void answered(bool right);
    void skip();
    void tim_chutiTimer();
    // Makes a question of the drill's operation; false when none is chosen.
    bool makeQuestion();

    ArithmeticQuestions questions_;
    int range_ = 10;
    AnswerCounters counters_;
    bool open_ = false;  // a question is shown and not yet answered
};
