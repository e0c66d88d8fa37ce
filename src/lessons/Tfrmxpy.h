#pragma once

#include "common/LessonWindow.h"

// Pinyin: 63 lessons on the finals, initials and whole syllables. The
// background movie has its own navigation and shows each lesson's topic.
class Tfrmxpy : public LessonWindow {
    Q_OBJECT
public:
    explicit Tfrmxpy(Services &services);

    std::vector<TourStep> tourSteps() override;

protected:
    void FormClose(CloseAction &action) override;
    QString titleText(const QString &name) const override { return QStringLiteral("【 ") + name + QStringLiteral(" 】"); }
    void lessonShown(int index, const QString &name) override;
    void afterStep() override {}

private:
    void openMatchingGame();
};
