#pragma once

#include "windows/LessonWindow.h"

// Phonetic symbols: 13 lessons on groups of English sounds, in a learning
// mode (a lesson movie in the background movie's frame) and a reading mode
// (one movie that reads them all).
class PhoneticSymbolsWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmxyb";
    explicit PhoneticSymbolsWindow(Services &services);

    bool readingMode() const { return reading_; }
    std::vector<TourStep> tourSteps() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    QString titleText(const QString &name) const override { return QStringLiteral("【 ") + name + QStringLiteral(" 】"); }
    void lessonShown(int index, const QString &name) override;
    void afterStep() override {}
    QString lessonFolder() const override;

private:
    void openMatchingGame();
    void switchToReading();
    void switchToLearning();
    void showTopic(int index);

    bool reading_ = false;
};
