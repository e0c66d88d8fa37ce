#pragma once

#include "app/ModuleWindow.h"
#include "common/CataloguePractice.h"
#include "platform/Timer.h"

// Poem practice: the questions of the poem catalogue in a shuffled order;
// the movie judges the child's choice, the window praises or encourages
// and moves on.
class TfrmXGS_Prac : public ModuleWindow {
    Q_OBJECT
public:
    explicit TfrmXGS_Prac(Services &services);

    int position() const { return practice_.position(); }

    Timer tim_chuti;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void showQuestion();
    void answeredRight();
    void answeredWrong();
    void step(int by);

    CataloguePractice practice_;
};
