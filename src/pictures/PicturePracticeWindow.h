#pragma once

#include "windows/AnswerCounters.h"
#include "windows/ModuleWindow.h"
#include "catalogue/CatalogueDocument.h"
#include "pictures/PictureQuestions.h"

#include <QPointer>
#include <QStringList>

// Picture practice: a name is said (in Chinese or in English) and shown,
// and of four pictures the child taps the one it names. The movie checks
// the choice; the window counts and asks the next.
class PicturePracticeWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmktrw_lianxi";
    explicit PicturePracticeWindow(Services &services);

    // The learning window that opened the practice, brought back on close.
    QPointer<AppWindow> opener;

    const AnswerCounters &counters() const { return counters_; }
    const PictureQuestion &question() const { return question_; }
    QString mode() const { return mode_; }
    int pictureCount() const { return int(names_.size()); }
    QString pictureName(int index) const { return names_.value(index); }

    CatalogueDocument XMLRead;

protected:
    void FormShow() override;
    void returnToMenu() override;

private:
    void newQuestion();
    void askName();
    void read(const QString &args);
    void setMode(const QString &mode);
    void answered(bool right);
    QString chineseName() const { return pictureName(question_.answer); }
    QString englishName() const;

    QStringList names_;
    QString mode_ = QStringLiteral("0");
    PictureQuestion question_;
    AnswerCounters counters_;
};
