#pragma once

#include "windows/PracticeWindow.h"
#include "maths/PatternQuestions.h"

// Pattern puzzles: a row of numbers with one missing, or a row of pictures
// with what comes in the gap, and four options. The topic chosen last stays
// chosen for the next window of the run; range, level and counters start
// again with each window.
class PatternPuzzleWindow : public PracticeWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmzgl";
    explicit PatternPuzzleWindow(Services &services);

    // The topic of picture patterns; the others are number rows "20以内",
    // "100以内" and "1000以内".
    static const QString PictureTopic;

    int range() const { return range_; }
    int level() const { return level_; }

    Timer Timer1;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormClose(CloseAction &action) override;
    bool askNextQuestion() override;
    // The letter of a picture pattern, the missing number of a row.
    std::optional<QString> rightAnswerText() const override;

private:
    void startPractice(const QString &topic, int range);
    void chooseTopic(const QString &topic);
    void chooseLevel(const QString &args);
    void speakTopic();
    void showPicturePattern();
    void showNumberRow();

    PatternQuestions questions_;
    int range_ = 20;
    int level_ = 1;
};
