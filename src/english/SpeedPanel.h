#pragma once

#include "platform/Timer.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
struct Services;

// Speed memorizing (pnldcsj): a black panel over the whole word window on
// which the words of the book drop in one after the other in big yellow
// letters, each spoken, at the speed the child picks (cmbrate). Past the
// last word a box offers to start again; the return button (btnreturn)
// leaves the mode.
class SpeedPanel : public QWidget {
    Q_OBJECT
public:
    SpeedPanel(QWidget &window, Services &services);

    // The labels and buttons placed for the window's size, at each show.
    void layOut();
    // Starts the mode on these words (trimmed) of book `book`: the first
    // word comes 4 s later, whatever speed was chosen before.
    void enter(const QStringList &words, int book);
    // Ends the mode: the panel hides, the voice stops, the timers stop, and
    // left() follows.
    void leave();
    bool isActive() const { return !isHidden(); }

    // How many words have been shown in this round.
    int counter() const { return counter_; }

    QLabel *lblword;
    QComboBox *cmbrate;
    QWidget *pnlbar;
    QLabel *lblstate;
    QPushButton *btnreturn;
    Timer Timer1;  // the next word
    Timer Timer2;  // the word's drop

    static constexpr int BarHeight = 57;
    static constexpr int WordHeight = 151;
    static constexpr int IntroPoints = 25;
    static constexpr int WordPoints = 80;

signals:
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Timer1Timer();
    void Timer2Timer();
    void cmbrateChange(int index);
    void lblwordClick();
    void askToStartAgain();
    int dropTarget() const;

    Services &services_;
    QStringList words_;
    int book_ = 1;
    int counter_ = 0;
};
