#pragma once

#include "windows/AnswerCounters.h"
#include "windows/ModuleWindow.h"
#include "windows/QuestionTimer.h"
#include "maths/PatternQuestions.h"

// Pattern puzzles: a row of numbers with one missing, or a row of pictures
// with what comes in the gap, and four options. The topic chosen last stays
// chosen for the next window of the run; range, level and counters start
// again with each window.
class PatternPuzzleWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmzgl";
    explicit PatternPuzzleWindow(Services &services);

    // The topic of picture patterns; the others are number rows "20以内",
    // "100以内" and "1000以内".
    static const QString PictureTopic;

    int range() const { return range_; }
    int level() const { return level_; }
    const AnswerCounters &counters() const { return counters_; }

    QuestionTimer tim_chuti;
    Timer Timer1;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void startPractice(const QString &topic, int range);
    void chooseTopic(const QString &topic);
    void chooseLevel(const QString &args);
    void answered(bool right);
    void speakTopic();
    void tim_chutiTimer();
    void showPicturePattern();
    void showNumberRow();
    // The right answer as the popup shows it: the letter of a picture
    // pattern, the missing number of a row.
    QString rightAnswerText() const;

    PatternQuestions questions_;
    int range_ = 20;
    int level_ = 1;
    AnswerCounters counters_;
    bool open_ = false;  // a question is shown and not yet answered
};
