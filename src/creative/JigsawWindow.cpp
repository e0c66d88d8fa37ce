/*
 * Runs the picture jigsaw. An opening shows two copies of a random picture; a game then goes
 * through up to twelve pictures. Each picture is scaled to the right board, cut into pieces
 * shuffled on the left board, and dragged onto matching cells on the right. The window holds one
 * piece at a time in held_ and places it with JigsawGrid's arithmetic. A finished picture pauses
 * on timnext before the next, and the level, kept as text in the hidden txtgk, rises every three
 * pictures. Only a game begun with the start button runs against the countdown.
 */
#include "creative/JigsawWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "creative/JigsawPiece.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace {

const QColor WindowColour(103, 141, 243);
const QRect OpeningLeft(129, 150, 260, 246);
const QRect OpeningRight(475, 150, 260, 246);
// Countdown length in seconds; timcountdown ticks every 1000 ms, so this is also the number of
// ticks.
constexpr int Seconds = 300;
// How long a finished picture stays, with its praise, before the next.
constexpr int FinishedPause = 1500;

// gameState_ holds one of these two texts; only Play lets timeOut ask its question.
const QString Play = QStringLiteral("play");
const QString NotPlay = QStringLiteral("notplay");
const QString Instructions = QStringLiteral("小朋友，点开始，把左边的图块拖到右边，拼出一幅画吧！");

// The frames the host calls on the movie: praise for a finished picture,
// the click of a piece that snapped home.
constexpr int PictureDoneFrame = 2;
constexpr int SnapFrame = 3;

QLabel *label(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QWidget *panel(const QString &name, QWidget *parent, const QString &style)
{
    auto *p = new QWidget(parent);
    p->setObjectName(name);
    p->setAttribute(Qt::WA_StyledBackground);
    p->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, style));
    return p;
}

// A picture shown whole in its panel: scaled down to fit, never stretched.
void showWhole(QLabel &image, const QImage &picture)
{
    image.resize(image.parentWidget()->size());
    image.setPixmap(picture.isNull() ? QPixmap()
                                     : QPixmap::fromImage(picture.scaled(image.size(), Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation)));
}

} // namespace

JigsawWindow::JigsawWindow(Services &services)
    : ModuleWindow(services, {.className = JigsawWindow::InterfaceName,
                              .caption = QStringLiteral("拼图形"),
                              .designClient = {924, 566},
                              .movie = QStringLiteral("Data\\DLL\\PTX.Dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyzxly"),
                              .stopsVoice = true,
                              .titleBar = true}),
      timcountdown(services.clock, 1000), timnext(services.clock, FinishedPause)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour);
    setPalette(colours);
    makeControls();
    timcountdown.onTick = [this] { tick(); };
    // timnext is stopped in its own tick, so each start leads to exactly one call of
    // finishPicture.
    timnext.onTick = [this] {
        timnext.stop();
        finishPicture();
    };
    addCommand(QStringLiteral("btnbegin"), [this](const QString &) { StartGame(); });
    // The movie can end the game as well; timeOut ignores this outside a running game.
    addCommand(QStringLiteral("btnlose"), [this](const QString &) { timeOut(); });
    addCommand(QStringLiteral("btnkeyin"), [this](const QString &args) { showHint(args); });
}

// Made bottom to top: cells, the left board, pieces, the opening panels,
// the hint picture.
void JigsawWindow::makeControls()
{
    const QString cellStyle = QStringLiteral("background: rgb(103,141,243); border: 1px solid rgba(255,255,255,110);");
    // All 20 cells and pieces are made once; CutPicture shows only as many as the level's grid
    // needs.
    for (int k = 0; k < JigsawMostPieces; ++k) {
        cells[k] = panel(QStringLiteral("pimg%1").arg(k + 1), this, cellStyle);
        cells[k]->hide();
    }
    pnlleft = panel(QStringLiteral("pnlleft"), this, QStringLiteral("background: #fff4d6;"));
    imgfirst = label(QStringLiteral("imgfirst"), pnlleft);
    imgfirst->hide();
    for (int k = 0; k < JigsawMostPieces; ++k) {
        pieces[k] = new JigsawPiece(k + 1, this);
        pieces[k]->hide();
        connect(pieces[k], &JigsawPiece::pressed, this, &JigsawWindow::img17MouseDown);
        connect(pieces[k], &JigsawPiece::dragged, this, &JigsawWindow::pieceDragged);
        // A release counts only for the piece the window picked up; a press the window refused
        // leads to nothing.
        connect(pieces[k], &JigsawPiece::released, this, [this](int number, QPoint) {
            if (held_ == number)
                pieceDropped(number);
        });
    }
    pnlimg1 = panel(QStringLiteral("pnlimg1"), this, QStringLiteral("background: transparent;"));
    Image1 = label(QStringLiteral("Image1"), pnlimg1);
    pnlimg2 = panel(QStringLiteral("pnlimg2"), this, QStringLiteral("background: transparent;"));
    Image2 = label(QStringLiteral("Image2"), pnlimg2);
    pnlright = panel(QStringLiteral("pnlright"), this, QStringLiteral("background: transparent;"));
    imgold = label(QStringLiteral("imgold"), pnlright);
    imgold->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtgk = label(QStringLiteral("txtgk"), this);
    // txtgk keeps the level as text: "0" before any game, then "1" to "4".
    txtgk->setText(QStringLiteral("0"));
    txtgk->hide();
}

void JigsawWindow::FormCreate()
{
    ApplyScreenMode(*this, services.state, services.screen);
    placeBoards();
}

// The opening panels from their design bounds; the boards over them.
// Pieces and cells take their size from the right board.
void JigsawWindow::placeBoards()
{
    PlaceControlInDesignFrame(*pnlimg1, OpeningLeft, services.state, services.screen);
    PlaceControlInDesignFrame(*pnlimg2, OpeningRight, services.state, services.screen);
    pnlleft->setGeometry(pnlimg1->geometry());
    pnlright->setGeometry(pnlimg2->geometry());
    // imgold fills the right board, so the source picture, the piece size and the hint all take
    // that board's size.
    imgold->setGeometry(0, 0, pnlright->width(), pnlright->height());
}

void JigsawWindow::FormShow()
{
    placeBoards();
    showOpening();
    PlayVoice(services, Instructions, QStringLiteral("biaoti"));
}

void JigsawWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    stopClock();
    timnext.stop();
}

// Two copies of a picture from 1 to 4 wait for the start button.
void JigsawWindow::showOpening()
{
    stopClock();
    timnext.stop();
    txtgk->setText(QStringLiteral("0"));
    gameState_ = NotPlay;
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString());
    Flashbg->SetVariable(QStringLiteral("txtgk"), QStringLiteral("0"));
    Flashbg->GotoFrame(1);
    hidePieces();
    for (QWidget *cell : cells)
        cell->hide();
    // With held_ at 0, a release still under way is ignored.
    pickup_.reset();
    held_ = 0;
    pnlimg1->show();
    pnlimg2->show();
    const int number = services.random.draw(1, 5);
    const QImage opening(services.data.resolve(QStringLiteral("DATA\\picture\\ptx\\%1.bmp").arg(number)));
    showWhole(*Image1, opening);
    showWhole(*Image2, opening);
    Image1->show();
    Image2->show();
    pnlleft->hide();
    pnlright->hide();
    Flashbg->setFocus();
}

void JigsawWindow::StartGame()
{
    // The question is asked only while a game runs; any answer but OK keeps the game going.
    if (gameState_ == Play
        && services.dialogs.message(this,
                                    QStringLiteral("小朋友，本次游戏还没有结束，你真的要重新开始游戏吗？\r\r"
                                                   "点击[确定]按钮，可以重新开始游戏！"),
                                    QStringLiteral("重新开始新游戏？"), MessageIcon::Question, MessageButtons::OkCancel)
               != MessageAnswer::Ok)
        return;
    // Setting "1" first means NextPicture's level 1 announces nothing.
    txtgk->setText(QStringLiteral("1"));
    restartBoard(true);
}

// From picture 1; a game started with the start button runs against the
// clock, one restarted from the end or time-out box without it.
void JigsawWindow::restartBoard(bool timed)
{
    stopClock();
    timnext.stop();
    timedGame_ = timed;
    gameState_ = Play;
    pnlimg1->hide();
    pnlimg2->hide();
    // The counter restarts, so both the level and the pictures begin again at 1.
    pictureCounter_ = 0;
    imgfirst->hide();
    pnlright->hide();
    pnlleft->show();
    NextPicture();
}

void JigsawWindow::NextPicture()
{
    // The level depends on pictures already done: counters 0 to 2 give level 1 (3 by 3), 3 to 5
    // level 2, 6 to 8 level 3, and 9 to 11 level 4 (4 by 5).
    const int level = LevelAfter(pictureCounter_);
    // The box appears only when the level rises, as after picture 3 with txtgk at "1"; the clock
    // is stopped while it is open and is started below.
    if (txtgk->text().toInt() < level)
        announceLevel(level);
    txtgk->setText(QString::number(level));
    gameState_ = Play;
    Flashbg->SetVariable(QStringLiteral("txt_total"), timedGame_ ? QString::number(Seconds) : QString());
    Flashbg->SetVariable(QStringLiteral("txtgk"), txtgk->text());
    ++pictureCounter_;
    // A picture that does not load sends the game back to picture 1, at the level already chosen.
    if (!loadPicture(pictureCounter_)) {
        pictureCounter_ = 1;
        loadPicture(1);
    }
    takeSourcePicture();
    // txtgk holds "1" to "4" here, so a grid is found whenever NextPicture runs.
    if (const std::optional<JigsawGrid> grid = GridForLevel(txtgk->text()))
        CutPicture(*grid);
    if (timedGame_)
        startClock();
}

void JigsawWindow::announceLevel(int level)
{
    Praise(services);
    services.dialogs.message(this,
                             QStringLiteral("小朋友，你真聪明，本关中的各小关你已经顺利通过！\r\r\r"
                                            "点击[确定]按钮进入第【 %1 】关！")
                                 .arg(level),
                             QStringLiteral("过关提示！"), MessageIcon::Warning);
}

bool JigsawWindow::loadPicture(int number)
{
    // Image2 receives the picture as well, though its panel is hidden during play.
    picture_ = QImage(services.data.resolve(QStringLiteral("DATA\\picture\\ptx\\%1.bmp").arg(number)));
    showWhole(*Image2, picture_);
    return !picture_.isNull();
}

// The whole picture stretched to the right board, smoothly: the source of
// the pieces and the hint picture.
void JigsawWindow::takeSourcePicture()
{
    // Scaled ignoring the aspect ratio, so the pieces cover the whole board apart from PieceSize's
    // leftover pixels.
    const QSize size = imgold->size();
    imgold->setPixmap(picture_.isNull() || size.isEmpty()
                          ? QPixmap()
                          : QPixmap::fromImage(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void JigsawWindow::hidePieces()
{
    for (JigsawPiece *piece : pieces)
        piece->hide();
}

void JigsawWindow::CutPicture(JigsawGrid grid)
{
    grid_ = grid;
    const int n = grid.pieces();
    const QPixmap source = imgold->pixmap();
    // Pieces are sized from imgold, the scaled source, so each copied rectangle matches one piece.
    pieceSize_ = PieceSize(imgold->size(), grid);
    piecesLeft_ = n;
    pickup_.reset();
    held_ = 0;
    // Cells left over from a larger grid are hidden, such as cells 9 to 19 for a 3 by 3 cut.
    for (int k = n; k < JigsawMostPieces; ++k)
        cells[k]->hide();
    hidePieces();
    for (int k = 0; k < n; ++k) {
        JigsawPiece *piece = pieces[k];
        piece->img->clear();
        piece->img->resize(pieceSize_);
        piece->resize(pieceSize_);
        cells[k]->resize(pieceSize_);
        cells[k]->show();
        if (!source.isNull())
            piece->img->setPixmap(source.copy(PieceSource(k, pieceSize_, grid)));
        // Each piece starts on the left board at the place its cell has on the right board;
        // shuffle then mixes them.
        piece->move(GridPlace(k, pnlleft->pos(), pieceSize_, grid));
        cells[k]->move(GridPlace(k, pnlright->pos(), pieceSize_, grid));
    }
    for (int k = 0; k < n; ++k)
        pieces[k]->show();
    shuffle(n);
}

// Each piece changes places with one drawn at random, maybe itself.
void JigsawWindow::shuffle(int count)
{
    // Only positions change, so piece k still belongs to cell k and isHome keeps working; the
    // pieces swap among themselves and so stay on the left board.
    for (int k = 0; k < count; ++k) {
        const int j = services.random.draw(1, count + 1) - 1;
        const QPoint there = pieces[j]->pos();
        pieces[j]->move(pieces[k]->pos());
        pieces[k]->move(there);
    }
}

bool JigsawWindow::isHome(int number) const
{
    // A piece is home only at its cell's exact position, which pieceDropped sets on a snap.
    return pieces[number - 1]->pos() == cells[number - 1]->pos();
}

// Any button on a piece picks it up, unless it is already home.
void JigsawWindow::img17MouseDown(int number, QPoint at)
{
    // Only one piece can be held at a time, and a piece already home can no longer be moved.
    if (held_ != 0 || isHome(number))
        return;
    JigsawPiece *piece = pieces[number - 1];
    pickup_ = piece->pos();
    // The grip keeps the pointer on the same spot of the piece: a press at (130,70) on a piece at
    // (100,50) gives (30,20), and a drag to (300,200) moves the piece to (270,180).
    grip_ = at - piece->pos();
    held_ = number;
    piece->stackUnder(pnlimg1);  // over the other pieces, under the panels
}

void JigsawWindow::pieceDragged(int number, QPoint at)
{
    if (held_ == number)
        pieces[number - 1]->move(at - grip_);
}

void JigsawWindow::pieceDropped(int number)
{
    // held_ is cleared first, so the next press works whatever happens below.
    held_ = 0;
    JigsawPiece *piece = pieces[number - 1];
    QWidget *cell = cells[number - 1];
    if (!pickup_)
        return;
    // With 133 by 75 pieces, a drop within 65 pixels across and 36 down of the cell snaps.
    if (!SnapsInto(piece->pos(), cell->pos(), piece->img->size())) {
        piece->hide();
        piece->move(*pickup_);
        piece->show();
        return;
    }
    // The piece is moved exactly onto the cell, so isHome holds from now on.
    piece->move(cell->pos());
    --piecesLeft_;
    pickup_.reset();
    Flashbg->TCallFrame(QStringLiteral("_root"), SnapFrame);
    if (piecesLeft_ == 0)
        pictureDone();
}

// The finished picture stays a moment, with praise, before the next.
void JigsawWindow::pictureDone()
{
    // The clock stops, so neither the pause nor any level box uses up time.
    stopClock();
    Flashbg->TCallFrame(QStringLiteral("_root"), PictureDoneFrame);
    timnext.start();
}

void JigsawWindow::finishPicture()
{
    if (pictureCounter_ != JigsawPictures)
        NextPicture();
    else
        offerAnotherRound();
}

void JigsawWindow::offerAnotherRound()
{
    if (services.dialogs.message(this,
                                 QStringLiteral("小朋友，你真聪明，拼图游戏你已经通关了！\r\r你是否要继续玩本游戏呢？\r\r"
                                                "点击[确定]按钮，可以重新开始游戏(不再计时)！"),
                                 QStringLiteral("[拼图游戏]说明！"), MessageIcon::Question, MessageButtons::OkCancel)
        == MessageAnswer::Ok)
        restartBoard(false);
    else
        closeWindow();
}

void JigsawWindow::showHint(const QString &args)
{
    // Hints are ignored while txtgk is "0", before any game; "true" shows the whole picture over
    // the cells, and any other text hides it.
    if (txtgk->text() == u"0")
        return;
    pnlright->setVisible(args == u"true");
}

void JigsawWindow::startClock()
{
    secondsLeft_ = Seconds;
    // tick does nothing while countingDown_ is false.
    countingDown_ = true;
    timcountdown.start();
}

void JigsawWindow::stopClock()
{
    countingDown_ = false;
    timcountdown.stop();
}

void JigsawWindow::tick()
{
    if (!countingDown_)
        return;
    --secondsLeft_;
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString::number(secondsLeft_));
    // Starting from 300, the 300th tick reaches 0 and ends the game.
    if (secondsLeft_ <= 0)
        timeOut();
}

// Only a running game can run out of time.
void JigsawWindow::timeOut()
{
    // The clock stops before the modal box, so no further tick can reach timeOut while the box is
    // open.
    stopClock();
    if (gameState_ != Play)
        return;
    if (services.dialogs.message(this,
                                 QStringLiteral("小朋友，在本次拼图形中，你没有在规定的时间内完成任务噢。\r\r你是否要重新开始呢？\r\r"
                                                "点击[确定]按钮，可以重新开始游戏(不再计时)！"),
                                 QStringLiteral("[拼图形]说明！"), MessageIcon::Question, MessageButtons::OkCancel)
        == MessageAnswer::Ok) {
        gameState_ = NotPlay;
        Image1->hide();
        Image2->hide();
        restartBoard(false);
    } else {
        closeWindow();
    }
}
