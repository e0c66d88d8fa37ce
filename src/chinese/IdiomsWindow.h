#pragma once

#include "windows/LessonWindow.h"
#include "platform/Timer.h"

// Idioms: each lesson tells one idiom with its explanation and an example
// sentence; follow-reading moves on by itself when the lesson has played.
class IdiomsWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmxcy";
    explicit IdiomsWindow(Services &services);

    int followTicks() const { return ticks_; }
    int lessonLength() const { return kjframe_; }

    Timer timliandu;

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    void lessonShown(int index, const QString &name) override;

private:
    void timlianduTimer();
    void followReading(bool on);

    int ticks_ = 0;
    int kjframe_ = 0;
};
