/*
 * Runs the letter listening game. Each question draws four letters and speaks the target letter.
 * Each letter is put on its picture, and Timer1 sinks the four columns one pixel per tick until
 * column d reaches the bar, which counts as a miss. A click during Asking has two outcomes. A
 * right answer plays the catch movie and lifts the columns away until tmrok sets the next
 * question. A wrong answer hides every column but the right one until Timer2 does. phase_ shuts
 * out clicks during those pauses, counters_ feeds the status line, and each letter's picture is
 * loaded once and kept in pictures_.
 */
#include "english/LetterListeningWindow.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "media/Movie.h"
#include "media/SoundEngine.h"
#include "menus/LettersMenu.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"
#include "english/LetterCard.h"
#include "english/LetterQuestion.h"
#include "english/PracticeBar.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize DesignClient(760, 447);
// The smallest side of a column's square; it grows only when the window is larger than
// DesignClient.
constexpr int DesignPicture = 96;
const QString Hint = QStringLiteral("根据对应的发音，用鼠标选择相应的字母！");

// One badge colour per column, a to d, in the order the constructor walks them.
const QColor BadgeColours[LetterListeningWindow::Columns] = {QColor(0xf0, 0x3e, 0x3e), QColor(0x1c, 0x7e, 0xd6),
                                                   QColor(0x2f, 0x9e, 0x44), QColor(0xae, 0x3e, 0xc9)};

} // namespace

LetterListeningWindow::LetterListeningWindow(Services &services)
    : AppWindow(services, LetterListeningWindow::InterfaceName), Timer1(services.clock, 10), Timer2(services.clock, 1000),
      tmrok(services.clock, 400)
{
    setWindowTitle(QStringLiteral("开心学字母——听读音选字母"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(DesignClient);

    // Gives the columns the object names imga to imgd and lbla to lbld.
    const char names[] = "abcd";
    for (int i = 0; i < Columns; ++i) {
        img[i] = new LetterPicture(this);
        img[i]->setObjectName(QStringLiteral("img") + QChar(names[i]));
        lbl[i] = new LetterBadge(this);
        lbl[i]->setObjectName(QStringLiteral("lbl") + QChar(names[i]));
        lbl[i]->setColour(BadgeColours[i]);
        // The column index is captured by value, so each badge reports its own column to
        // lblaClick.
        connect(lbl[i], &LetterBadge::clicked, this, [this, i] { lblaClick(i); });
    }

    flashword = services.movies.create(this);
    flashword->setObjectName(QStringLiteral("flashword"));
    flashword->resize(178, 152);
    // Kept hidden until a right answer shows it over the clicked badge.
    flashword->PutTransparent(true);
    flashword->hide();

    // The bar over the columns, which sink behind it.
    pnlbottom = new PracticeBar(QStringLiteral("pnlbottom"), true, this);
    lblstate = pnlbottom->lblstate;
    lblstate->setText(Hint);
    btnagain = pnlbottom->addButton(QStringLiteral("btnagain"), QStringLiteral("再听一次"), QStringLiteral("🔊"));
    // The "tone" property selects the blue button rules in the bar's style sheet.
    btnagain->setProperty("tone", QStringLiteral("blue"));
    btnreturn = pnlbottom->addButton(QStringLiteral("btnreturn"), QStringLiteral("返　回"), QStringLiteral("⬅️"));
    connect(btnagain, &QPushButton::clicked, this, &LetterListeningWindow::btnagainClick);
    connect(btnreturn, &QPushButton::clicked, this, &LetterListeningWindow::btnreturnClick);

    Timer1.onTick = [this] { Timer1Timer(); };
    // Both pause timers stop themselves first, so each pause sets exactly one new question.
    tmrok.onTick = [this] {
        tmrok.stop();
        NewLetterQuestion();
    };
    Timer2.onTick = [this] {
        Timer2.stop();
        NewLetterQuestion();
        Timer1.start();
    };
}

void LetterListeningWindow::FormCreate()
{
    ApplyScreenMode(*this, services.state, services.screen);
    flashword->PutMovie(services.data.resolve(QStringLiteral("Data\\systxt\\lose.txt")));
    // Stopped at once, so the movie does not play before the first catch.
    flashword->Stop();  // loaded now, so that the first catch does not wait for it
}

int LetterListeningWindow::pictureSide() const
{
    // The smaller of the two ratios keeps the square inside both dimensions. For example, a 1520
    // by 894 window gives min(2.0, 2.0) = 2, so the side is 192. Any window smaller than 760 by
    // 447 keeps 96 because of the max.
    const double scale = std::min(double(width()) / DesignClient.width(), double(height()) / DesignClient.height());
    return std::max(DesignPicture, int(DesignPicture * scale));
}

void LetterListeningWindow::resizeEvent(QResizeEvent *event)
{
    AppWindow::resizeEvent(event);
    // The bar is placed first, so the buttons below are positioned in its coordinates and centred
    // vertically in BarHeight.
    pnlbottom->placeInWindow(BarHeight);
    btnreturn->setGeometry(width() - 25 - 110, (BarHeight - 38) / 2, 110, 38);
    btnagain->setGeometry(25, (BarHeight - 38) / 2, 130, 38);
    layOutColumns(width());
}

// a centred at a quarter of the width, b and c each a sixth further, d
// centred at three quarters.
void LetterListeningWindow::layOutColumns(int width)
{
    const int side = pictureSide();
    int lefts[Columns];
    // With width 760 and side 96, the lefts are 142, 268, 394 and 522.
    lefts[0] = width / 4 - side / 2;
    lefts[1] = lefts[0] + width / 6;
    lefts[2] = lefts[1] + width / 6;
    // The quarter is taken before multiplying, so integer division rounds it down first.
    lefts[3] = width / 4 * 3 - side / 2;
    for (int i = 0; i < Columns; ++i) {
        // The current top is kept, so a resize in mid-fall changes only size and horizontal place,
        // not how far the column has sunk.
        img[i]->setGeometry(lefts[i], img[i]->y(), side, side);
        lbl[i]->setGeometry(lefts[i], img[i]->y(), side, side);
    }
}

void LetterListeningWindow::FormShow()
{
    // In the chooser's place, laid out on its width.
    const AppWindow *chooser = services.windows.findShown(QStringLiteral("TfrmABCChoise"));
    if (chooser && chooser != this)
        move(chooser->pos());
    // The columns follow the chooser's width while it is shown, and this window's own width
    // otherwise.
    layOutColumns(chooser ? chooser->width() : width());
    counters_.reset();
    current_ = QChar();
    lblstate->setText(Hint);
    NewLetterQuestion();
    Timer1.start();
}

void LetterListeningWindow::NewLetterQuestion()
{
    // Each column starts at its own random height, so the letters do not fall in a line.
    for (int i = 0; i < Columns; ++i)
        moveColumn(i, services.random.draw(-30, 50));
    const LetterQuestion question = DrawLetterQuestion(services.random);
    current_ = question.target();
    // The spoken voice is chosen by the target letter in lower case.
    PlayVoice(services, QString(current_).toLower(), QStringLiteral("word"));
    for (int i = 0; i < Columns; ++i) {
        lbl[i]->setText(question.letters[i]);
        // targetSlot is a single slot, so exactly one badge gets tag 1.
        lbl[i]->tag = i == question.targetSlot ? 1 : 0;
        img[i]->setPicture(pictureOf(question.letters[i]));
        showColumn(i, true);
    }
    // Setting Asking again reopens clicks after a praise or answer pause.
    phase_ = Phase::Asking;
    Timer1.start();
}

// The miss counts once: the question that follows puts d back at the top.
void LetterListeningWindow::Timer1Timer()
{
    // Only column d is tested, although the four columns started at different heights and sink
    // together.
    if (img[Columns - 1]->y() >= pnlbottom->y()) {
        counters_.countWrong();
        writeStatus();
        NewLetterQuestion();
        return;
    }
    for (int i = 0; i < Columns; ++i)
        moveColumn(i, img[i]->y() + 1);
}

// Clicks count only while a question waits for its answer, not in the
// pauses after one.
void LetterListeningWindow::lblaClick(int column)
{
    // The range test keeps the index inside img and lbl.
    if (phase_ != Phase::Asking || column < 0 || column >= Columns)
        return;
    if (lbl[column]->tag == 1)
        answeredRight(column);
    else
        answeredWrong();
}

void LetterListeningWindow::answeredRight(int column)
{
    counters_.countRight();
    writeStatus();
    // The catch movie is placed at the top-left of the badge that was clicked.
    flashword->move(lbl[column]->pos());
    flashword->show();
    flashword->raise();
    flashword->Play();
    PlayVoice(services, QStringLiteral("ding"), QStringLiteral("bguse"));
    for (int i = 0; i < Columns; ++i)
        moveColumn(i, -200);
    phase_ = Phase::Praising;
    tmrok.start();
}

// Only the right letter stays, for a second.
void LetterListeningWindow::answeredWrong()
{
    counters_.countWrong();
    writeStatus();
    PlayVoice(services, QStringLiteral("wrong"), QStringLiteral("bguse"));
    for (int i = 0; i < Columns; ++i)
        showColumn(i, lbl[i]->tag == 1);
    // Timer1 stops so the remaining column stands still for Timer2's 1000 ms. Timer2's tick starts
    // it again.
    Timer1.stop();
    phase_ = Phase::ShowingAnswer;
    Timer2.start();
}

void LetterListeningWindow::btnagainClick()
{
    // current_ is null only before a question has been drawn, and then nothing is said.
    if (!current_.isNull())
        PlayVoice(services, QString(current_).toLower(), QStringLiteral("word"));
}

void LetterListeningWindow::moveColumn(int column, int top)
{
    img[column]->move(img[column]->x(), top);
    lbl[column]->move(lbl[column]->x(), top);
}

void LetterListeningWindow::showColumn(int column, bool shown)
{
    img[column]->setVisible(shown);
    lbl[column]->setVisible(shown);
}

void LetterListeningWindow::writeStatus()
{
    lblstate->setText(QStringLiteral("已经做了[%1]个字母的练习，做对[%2]题，做错[%3]")
                          .arg(counters_.total)
                          .arg(counters_.right)
                          .arg(counters_.wrong));
}

QPixmap LetterListeningWindow::pictureOf(QChar letter)
{
    // Letters already seen are served from pictures_ without touching the disk.
    auto found = pictures_.constFind(letter);
    if (found != pictures_.constEnd())
        return *found;
    const QString path = services.data.resolveName(QStringLiteral("Data\\picture\\abc"), QString(letter).toLower(),
                                                   QStringLiteral(".png"));
    const QPixmap picture(path);
    // A file that fails to load is cached as a null pixmap too, so it is tried only once.
    pictures_.insert(letter, picture);
    return picture;
}

void LetterListeningWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // scene_ redraws only on a size change, so each repaint of the moving columns costs a copy.
    scene_.paint(painter, rect());
}

// Nothing may go on after the window closed: no sinking, no pause that
// would set a question and speak its letter from a hidden window.
void LetterListeningWindow::FormClose(CloseAction &action)
{
    Timer1.stop();
    Timer2.stop();
    tmrok.stop();
    // The voice channel is freed and zeroed, so nothing refers to a stream that is gone.
    services.sound.freeStream(services.state.VoiceChannel);
    services.state.VoiceChannel = 0;
    LettersMenu::practiceClosed(services);
    // Free lets the window be destroyed. The chooser watches for that destruction to let itself
    // go.
    action = CloseAction::Free;
}
