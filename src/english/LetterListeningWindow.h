#pragma once

#include "windows/AnswerCounters.h"
#include "windows/AppWindow.h"
#include "english/PaintedScene.h"

#include <QHash>
#include <QPixmap>
#include <array>

class LetterBadge;
class LetterPicture;
class Movie;
class PracticeBar;
class QLabel;
class QPushButton;
struct LetterQuestion;

// The letter listening game: a capital letter is spoken, four letters sink
// down on the pictures of their words, and the child clicks the one that was
// spoken before the fourth reaches the bar.
class LetterListeningWindow : public AppWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmabcgame";
    explicit LetterListeningWindow(Services &services);

    static constexpr int Columns = 4;
    static constexpr int BarHeight = 57;

    // Columns a, b, c, d: the picture and, on it, the letter.
    std::array<LetterPicture *, Columns> img{};
    std::array<LetterBadge *, Columns> lbl{};
    Movie *flashword;
    PracticeBar *pnlbottom;
    QLabel *lblstate;
    QPushButton *btnagain;
    QPushButton *btnreturn;

    Timer Timer1;  // sinking, every 10 ms
    Timer Timer2;  // the pause after a wrong answer
    Timer tmrok;   // the pause after a right answer

    // The child's answer: a click on a column's letter.
    void lblaClick(int column);
    void btnreturnClick() { closeWindow(); }
    // Says the letter of the question again.
    void btnagainClick();

    QChar currentLetter() const { return current_; }
    const AnswerCounters &counters() const { return counters_; }
    // The side of a column's square at the window's size.
    int pictureSide() const;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Phase { Asking, Praising, ShowingAnswer };

    void layOutColumns(int width);
    void NewLetterQuestion();
    void Timer1Timer();
    void answeredRight(int column);
    void answeredWrong();
    void moveColumn(int column, int top);
    void showColumn(int column, bool shown);
    void writeStatus();
    QPixmap pictureOf(QChar letter);

    AnswerCounters counters_;
    QChar current_;
    Phase phase_ = Phase::Asking;
    PaintedScene scene_{PaintedScene::Look::Day};
    QHash<QChar, QPixmap> pictures_;
};
