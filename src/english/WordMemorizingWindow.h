#pragma once

#include "windows/ModuleWindow.h"
#include "catalogue/CatalogueDocument.h"
#include "media/SoundSegment.h"
#include "platform/Timer.h"
#include "english/SentenceClip.h"

#include <QPointer>

class LessonList;
class ListSlideIn;
class SpeedPanel;

// Happy word memorizing: one English word at a time from a word book, with
// its picture (the word movie), its Chinese meaning and an example
// sentence. The word is spoken at once and its meaning 3.5 s later; with
// auto-play the next word follows 3.5 s after that. The child steps, picks
// from the list at the left edge, hears the sentence, changes the book,
// or goes to speed memorizing, spelling or practice. Long-lived.
class WordMemorizingWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmkljdc";
    explicit WordMemorizingWindow(Services &services);

    // The word at the list's selected row becomes the current word: its
    // movie, texts and voice; the meaning follows on Timer4.
    void lbListClick();

    int currentIndex() const { return current_; }
    int wordCount() const;
    int bookNumber() const { return book_; }
    QString currentWord() const { return word_; }
    QString chineseMeaning() const { return chinese_; }
    bool autoPlay() const { return autoPlay_; }
    const SentenceClip &sentenceClip() const { return clip_; }
    const SegmentPlayer &sentence() const { return sentence_; }

    Movie *FlashWord = nullptr;  // the word movie
    LessonList *lbList;
    SpeedPanel *pnldcsj;
    CatalogueDocument XMLRead;
    Timer Timer4;  // the meaning, then the next word

    static constexpr int MeaningDelayMs = 3500;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void loadBook(int number);
    void selectAndShow(int index);
    void step(int by);
    void Timer4Timer();
    void setAutoPlay(const QString &args);
    void playSentence();
    void showContents();
    void chooseBook(const QString &args);
    void enterSpeedMode();
    void leaveSpeedMode();
    // Before another window of words opens over this one: nothing of this
    // window goes on speaking, and 20 ms later it slides away.
    void openWordWindow(AppWindow *window);
    void slideAway();
    void warn(const QString &text);
    QString wordAt(int index) const;

    ListSlideIn *slideIn_;
    SegmentPlayer sentence_;
    SentenceClip clip_;
    int book_ = 1;
    int current_ = 0;
    int step4_ = 0;
    bool autoPlay_ = false;
    QString word_;
    QString chinese_;
};
