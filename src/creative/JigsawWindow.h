#pragma once

#include "creative/JigsawGrid.h"
#include "windows/ModuleWindow.h"
#include "platform/Timer.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <array>
#include <optional>

class JigsawPiece;

// The jigsaw: a picture is cut into a grid of pieces that lie shuffled on
// the left board; the child drags each to its own cell on the right board.
// Twelve pictures make four levels with finer grids. The movie draws the
// scene, the buttons, the level and the clock; the window cuts, drags and
// keeps count.
class JigsawWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmptx";
    explicit JigsawWindow(Services &services);

    // The opening panels, the left board, the hint picture over the right
    // board, the pieces and their cells (index k holds number k + 1).
    QWidget *pnlimg1, *pnlimg2, *pnlleft, *pnlright;
    QLabel *Image1, *Image2, *imgfirst, *imgold;
    std::array<JigsawPiece *, JigsawMostPieces> pieces{};
    std::array<QWidget *, JigsawMostPieces> cells{};
    QLabel *txtgk;
    // The clock of a timed game, a tick a second; and the pause on a
    // finished picture before the next.
    Timer timcountdown;
    Timer timnext;

    int pictureCounter() const { return pictureCounter_; }
    int piecesLeft() const { return piecesLeft_; }
    QString gameState() const { return gameState_; }
    bool countingDown() const { return countingDown_; }
    int secondsLeft() const { return secondsLeft_; }
    QSize pieceSize() const { return pieceSize_; }
    // Cuts the current picture into the grid and shuffles the pieces; public
    // for the benchmark.
    void CutPicture(JigsawGrid grid);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void makeControls();
    void placeBoards();
    void showOpening();
    void StartGame();
    void restartBoard(bool timed);
    void NextPicture();
    void announceLevel(int level);
    bool loadPicture(int number);
    void takeSourcePicture();
    void hidePieces();
    void shuffle(int count);

    void img17MouseDown(int number, QPoint at);
    void pieceDragged(int number, QPoint at);
    void pieceDropped(int number);
    bool isHome(int number) const;
    void pictureDone();
    void finishPicture();
    void offerAnotherRound();

    void showHint(const QString &args);
    void tick();
    void timeOut();
    void startClock();
    void stopClock();

    int pictureCounter_ = 0;
    int piecesLeft_ = 0;
    QString gameState_ = QStringLiteral("notplay");
    std::optional<QPoint> pickup_;
    QPoint grip_;  // the pointer's offset from the piece's corner
    int held_ = 0;  // the number of the piece being dragged, 0 for none
    QSize pieceSize_;
    JigsawGrid grid_{3, 3};
    QImage picture_;
    bool countingDown_ = false;
    bool timedGame_ = false;
    int secondsLeft_ = 0;
};
