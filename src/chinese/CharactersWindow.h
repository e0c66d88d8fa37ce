#pragma once

#include "windows/ModuleWindow.h"
#include "catalogue/CatalogueDocument.h"

#include <QListWidget>

// Learning characters: a book of characters in groups of five, one
// character at a time, written stroke by stroke by its own movie, with its
// reading spoken, a word with its picture and a sentence. The window
// remembers the book and the character across runs (Set.ini, XHZSet) and
// opens the practice over a group or the whole book.
class CharactersWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmxhz";
    explicit CharactersWindow(Services &services);

    int book() const { return book_; }
    int currentIndex() const { return current_; }
    // current index div 5 + 1.
    int group() const { return current_ / 5 + 1; }
    bool remembers() const { return remembering_; }
    int characterCount() const { return lbList->count(); }
    QString character(int index) const;

    // The character movie, reloaded for each character.
    Movie *FlashPlay_Main = nullptr;
    // The book's characters, never shown: the list the stepping moves.
    QListWidget *lbList = nullptr;
    CatalogueDocument XMLRead;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    // Loads Data\XML\学汉字<n>.xml into the document and the list; false
    // when it cannot be read or holds no characters (both are then empty).
    bool loadBook(int n);
    bool bookReadable(int n) const;
    void readRememberedPlace();
    void showCharacter();
    void placeCharacterMovie();
    void replayCharacter();
    QString attribute(const QString &name) const;
    void step(const QString &command, int index);
    void groupButton(int k);
    void priorGroup();
    void nextGroup();
    void remember(bool on);
    void openPractice(bool wholeBook);
    void chooseBook(const QString &args);
    void warn(const QString &text, const QString &title);

    int book_ = 1;
    int current_ = 0;
    bool remembering_ = true;
    QString reading_;
};

// The catalogue of book n: Data\XML\学汉字<n>.xml.
QString CharacterBookPath(int n);
