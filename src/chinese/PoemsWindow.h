#pragma once

#include "windows/LessonWindow.h"

// Classical poems, one lesson each, with a practice quiz on all of them.
class PoemsWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmxgs";
    explicit PoemsWindow(Services &services);

protected:
    QString titleText(const QString &name) const override { return name; }

private:
    void openPractice();
};
