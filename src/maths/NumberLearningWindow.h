#pragma once

#include "windows/ModuleWindow.h"
#include "platform/Timer.h"
#include "maths/ArithmeticQuestions.h"

// Number learning: counting the things in a picture, picking a number by
// ear, and a mixed practice of comparing, number rows and counting. The
// movie chooses the practice by the commands it sends; the window asks the
// question generator and hands each question over.
class NumberLearningWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmsdxx";
    explicit NumberLearningWindow(Services &services);

    // The movie frames that lay the question kinds out.
    enum Frame { CountingWithin10 = 23, Comparison = 27, NumberRow = 29, CountingWithin20 = 31 };

    // Asks one question of a kind and shows it on its frame.
    void AskNumberQuestion(int frame);

    Timer tim_xueshuzi;
    Timer tim_100rz;

    std::vector<TourStep> tourSteps() override;

protected:
    void FormClose(CloseAction &action) override;

private:
    void askListeningQuestion();
    void askComprehensiveQuestion();
    void speakQuestion();
    // A practice chosen anew calls off the question another practice had
    // on its way.
    void stopPendingQuestions();
    bool answerable() const { return asked_; }

    ArithmeticQuestions questions_;
    bool asked_ = false;  // a question has been shown: answers count
};
