#pragma once

#include "windows/LessonWindow.h"

// Pinyin: 63 lessons on the finals, initials and whole syllables. The
// background movie has its own navigation and shows each lesson's topic.
class PinyinWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmxpy";
    explicit PinyinWindow(Services &services);

    std::vector<TourStep> tourSteps() override;

protected:
    void FormClose(CloseAction &action) override;
    QString titleText(const QString &name) const override { return QStringLiteral("【 ") + name + QStringLiteral(" 】"); }
    void lessonShown(int index, const QString &name) override;
    void afterStep() override {}

private:
    void openMatchingGame();
};
