#pragma once

#include "common/LessonWindow.h"

// Classical poems, one lesson each, with a practice quiz on all of them.
class Tfrmxgs : public LessonWindow {
    Q_OBJECT
public:
    explicit Tfrmxgs(Services &services);

protected:
    QString titleText(const QString &name) const override { return name; }

private:
    void openPractice();
};
