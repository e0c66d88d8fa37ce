#pragma once

#include "windows/ModuleWindow.h"
#include "platform/Timer.h"
#include "english/CompletionQuestion.h"

#include <memory>

class CataloguePractice;
class QComboBox;

// Complete the word: each word of a book once in a shuffled order, with one
// letter missing and four letters to choose from. The movie judges the
// child's choice; after a right one the next word comes 2 s later. The
// book list at the top right (cmblist) changes the book at once.
class WordCompletionWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmbqdc";
    explicit WordCompletionWindow(Services &services);
    ~WordCompletionWindow() override;

    const CataloguePractice &practice() const { return *practice_; }
    const CompletionQuestion &question() const { return question_; }
    int book() const { return book_; }

    QComboBox *cmblist;
    Timer Timer1;  // the pause after a right answer

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void AskCompletion();
    void answeredRight();
    void cmblistChange(int index);
    void placeBookList();

    std::unique_ptr<CataloguePractice> practice_;
    CompletionQuestion question_;
    int book_ = 0;  // the entry of cmblist whose words are asked
};
