#pragma once

#include "windows/ModuleWindow.h"
#include "windows/CataloguePractice.h"
#include "platform/Timer.h"

// Poem practice: the questions of the poem catalogue in a shuffled order;
// the movie judges the child's choice, the window praises or encourages
// and moves on.
class PoemPracticeWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "TfrmXGS_Prac";
    explicit PoemPracticeWindow(Services &services);

    int position() const { return practice_.position(); }

    Timer tim_chuti;

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    void returnToMenu() override;

private:
    void showQuestion();
    void answeredRight();
    void answeredWrong();
    void step(int by);

    CataloguePractice practice_;
};
