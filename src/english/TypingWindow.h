#pragma once

#include "windows/AnswerCounters.h"
#include "windows/AppWindow.h"
#include "media/SoundEngine.h"
#include "english/TypingRules.h"

#include <array>

class FallingLetter;
class KeyPreview;
class Movie;
class PracticeBar;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Typing practice: capital letters and digits fall over the whole screen,
// and the child knocks each down by pressing its key before it reaches the
// bar. Three speeds, a time limit, and the accuracy on the status line.
// It draws itself (no background movie), covers the screen whatever the
// screen mode, and plays its two effects on a sound stream of its own.
class TypingWindow : public AppWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "TfrmABCKeyboard";
    explicit TypingWindow(Services &services);
    ~TypingWindow() override;

    QWidget *pnlabc;  // the play area above the bar
    std::array<FallingLetter *, FallingLetterCount> lbl{};
    Movie *flashword;
    Movie *flashword2;
    Movie *flashword3;

    PracticeBar *pnl_bottom;
    QRadioButton *rb1;
    QRadioButton *rb2;
    QRadioButton *rb3;
    QComboBox *cmb_timer;
    QPushButton *btnreturn;
    QLabel *lblstate;
    QLabel *lbltotal;
    QLabel *lblright;
    QLabel *lblwrong;

    Timer Timer1;  // the fall tick
    Timer Timer2;  // the countdown, once a second

    // The game's input: a typed character. Only letters and digits play,
    // and only while a round runs.
    void FormKeyPress(const QString &typed);
    // A new round on the chosen speed and time limit.
    void cmb_timerChange();
    void btnreturnClick();
    void Timer1Timer();
    void Timer2Timer();

    bool roundRunning() const { return roundRunning_; }
    int secondsLeft() const { return countdown_; }
    WholeRange speed() const { return speed_; }
    const AnswerCounters &counters() const { return counters_; }

    static constexpr int BarHeight = 55;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildBar();
    void placeBarControls();
    void placeLetter(int index, WholeRange topRange);
    void placeAllLetters();
    void hit(int index);
    Movie *idleEffect() const;
    void showCounters();
    void writeScore();
    void playEffect(const QString &file);
    void endRound();
    int chosenSpeedLevel() const;

    AnswerCounters counters_;
    WholeRange speed_ = TypingSpeedLevel(DefaultSpeedLevel).step;
    QString currentLetter_;
    int countdown_ = 0;
    bool roundRunning_ = false;
    SoundHandle effectStream_ = 0;
    KeyPreview *keyPreview_ = nullptr;
};
