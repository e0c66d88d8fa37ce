/*
 * Runs a practice's question loop on one timer: answered closes the open question, counts it and
 * restarts tim_chuti. The tick restores the normal interval, shows the right answer when marked,
 * and asks the next question.
 */
#include "windows/PracticeWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/WrongAnswer.h"

PracticeWindow::PracticeWindow(Services &services, PracticeSetup setup)
    : ModuleWindow(services, setup.window), tim_chuti(services.clock, setup.questionMs), setup_(std::move(setup))
{
    tim_chuti.onTick = [this] { tim_chutiTimer(); };
}

void PracticeWindow::answered(bool right)
{
    if (!open_)
        return;  // taps after the answer, or before the first question, count for nothing
    open_ = false;
    if (setup_.praises) {
        TakeAnswer(services, right, counters_, tim_chuti, setup_.wrongVoices);
    } else if (right) {
        counters_.countRight();
    } else {
        counters_.countWrong();
        tim_chuti.markAnswer();
    }
    // The shortened interval lasts one tick: both the tick and stopQuestions set questionMs back.
    if (!right && setup_.afterWrongMs > 0)
        tim_chuti.setInterval(setup_.afterWrongMs);
    answerTaken(right);
    tim_chuti.start();
}

void PracticeWindow::skipQuestion()
{
    open_ = false;
    tim_chuti.start();
}

void PracticeWindow::stopQuestions()
{
    tim_chuti.stop();
    tim_chuti.takeMark();
    tim_chuti.setInterval(setup_.questionMs);
    open_ = false;
}

void PracticeWindow::tim_chutiTimer()
{
    // Stopped first so that the timer fires once per answer.
    tim_chuti.stop();
    tim_chuti.setInterval(setup_.questionMs);
    // The practice still knows the question just answered wrongly.
    if (tim_chuti.takeMark()) {
        if (const std::optional<QString> answer = rightAnswerText())
            ShowWrongAnswer(services, *answer);
    }
    open_ = askNextQuestion();
}

void PracticeWindow::whenClosing(CloseAction &action)
{
    stopQuestions();
    ModuleWindow::whenClosing(action);
}
