#pragma once

#include "windows/ModuleWindow.h"

#include <QStringList>

// Happy practice: a word of the book is spoken and shown, and the child
// picks its meaning among four answers in the other language, English to
// Chinese or Chinese to English. The movie judges; the window asks. Opened
// by the memorizing window, which names the book in the hint and comes back
// when this window closes.
class HappyPracticeWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmkllx";
    explicit HappyPracticeWindow(Services &services);

    enum class Direction { English, Chinese };

    Direction direction() const { return direction_; }
    bool hintShown() const { return hintOn_; }
    QString currentWord() const { return word_; }
    QString counterpart() const { return counterpart_; }

    QStringList lbListChinese;
    QStringList lbListEnglish;

protected:
    void FormShow() override;
    void returnToMenu() override;

private:
    void load();
    // A new random word; false when the book cannot give four answers.
    bool ask();
    void askAgain(Direction direction);
    void buildQuestion(int target);
    void showHint(bool on);

    Direction direction_ = Direction::English;
    bool hintOn_ = true;
    bool canAsk_ = false;
    QString word_;
    QString counterpart_;
};
