#pragma once

#include "windows/ModuleWindow.h"
#include "catalogue/CatalogueDocument.h"
#include "chinese/CharacterQuestions.h"
#include "platform/Timer.h"

#include <QListWidget>

// Character practice: four-choice questions over one group of five
// characters or the whole book. A character question shows a character and
// asks for its reading; a reading question says a reading and asks for its
// character. The movie checks the choice; the window counts, shows the
// right answer after a wrong one, and asks on.
class CharacterPracticeWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmhanzilianxi";
    explicit CharacterPracticeWindow(Services &services);

    // What the character window hands over before showing the practice:
    // its book (loaded here into the practice's own list), its group and
    // the mode.
    void setPractice(int book, int group, bool wholeBook);
    // Whether a question can be drawn at all.
    bool canAsk() const;

    int answers() const { return answers_; }
    int rightAnswers() const { return rights_; }
    CharacterQuestionKind kind() const { return kind_; }
    const CharacterQuestion &question() const { return question_; }
    QString rightLetter() const { return letter_; }

    // Fires once, 1500 ms after an answer: the next question.
    Timer Timer1;
    QListWidget *lbList = nullptr;
    CatalogueDocument XMLRead;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    CharacterPool pool() const;
    void switchKind(CharacterQuestionKind kind);
    void newQuestion();
    void showQuestion();
    void answered(const QString &args);
    void Timer1Timer();
    QString soundFolder() const;

    int book_ = 1;
    int group_ = 1;
    bool wholeBook_ = true;
    CharacterQuestionKind kind_ = CharacterQuestionKind::Reading;
    QStringList characters_;
    QStringList readings_;
    CharacterQuestion question_;
    QString letter_;
    int answers_ = 0;
    int rights_ = 0;
    bool wrongMark_ = false;
};
