#pragma once

#include "windows/LessonWindow.h"

// The category lessons: one long-lived window for sixteen categories of
// stories, rhymes, games and talks. The opener names the category
// (LessonCategory) and, in the hint, the menu to come back to.
class CategoryLessonsWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmdzg";
    explicit CategoryLessonsWindow(Services &services);

    // The folder code of a category's lesson movies; empty for a category
    // the window does not know.
    static QString folderCode(const QString &category);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    QString titleText(const QString &name) const override { return name; }
    QString catalogueName() const override { return category_; }
    QString lessonFolder() const override;
    void returnToMenu() override;
    void afterStep() override;

private:
    QString category_;
};
