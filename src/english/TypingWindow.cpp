/*
 * Runs keyboard practice: eleven letters fall over a night sky and the child types them to knock
 * them out. Timer1 moves each letter by its own step every tick and puts back any letter that
 * reaches the bar. Timer2 counts the round's seconds down when a time limit is chosen. Keys reach
 * FormKeyPress through the KeyPreview; a hit starts one of three effect movies, and every sound
 * goes through the window's one effect stream. Choosing a speed or a limit restarts the round in
 * cmb_timerChange, and endRound stops both timers and clears the letters.
 */
#include "english/TypingWindow.h"

#include "windows/AppState.h"
#include "windows/KeyPreview.h"
#include "windows/SoundLibrary.h"
#include "windows/Voice.h"
#include "english/EmojiIcon.h"
#include "english/PaintedScene.h"
#include "media/Movie.h"
#include "menus/LettersMenu.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "english/FallingLetter.h"
#include "english/PracticeBar.h"

#include <QComboBox>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Put back at each show, and replaced by the score once the counters change.
const QString Hint = QStringLiteral("敲击键盘上对应字母，打掉下落的字母！");

// The letters' colours, lbl1 to lbl11.
const std::array<QColor, FallingLetterCount> LetterColours = {
    QColor(0, 255, 0),   QColor(255, 0, 0),     QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 0, 255), QColor(0, 255, 255),   QColor(255, 255, 255), QColor(128, 128, 255),
    QColor(128, 255, 0), QColor(255, 0, 0),     QColor(255, 255, 0),
};

// The play area: the night sky that the letters fall over.
class PlayArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The scene is painted over the whole area at every paint event.
        scene_.paint(painter, rect());
    }

private:
    PaintedScene scene_{PaintedScene::Look::Night};
};

QLabel *counterLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    // Hidden: they only hold the counts as text, and the status line is what shows the score.
    label->hide();
    return label;
}

QRadioButton *speedButton(const QString &name, const QString &text, const QString &emoji, int left, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setIcon(EmojiIcon(emoji, 36));
    button->setIconSize(QSize(18, 18));
    button->setGeometry(left, 16, 52, 25);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

TypingWindow::TypingWindow(Services &services)
    : AppWindow(services, TypingWindow::InterfaceName), Timer1(services.clock, 20), Timer2(services.clock, 1000)
{
    setWindowTitle(QStringLiteral("键盘练习"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setBlackBackground();

    pnlabc = new PlayArea(this);
    pnlabc->setObjectName(QStringLiteral("pnlabc"));
    for (int i = 0; i < FallingLetterCount; ++i) {
        lbl[i] = new FallingLetter(LetterColours[i], pnlabc);
        lbl[i]->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
    }
    // The effects above the letters, each where its letter was hit.
    flashword = services.movies.create(pnlabc);
    flashword2 = services.movies.create(pnlabc);
    flashword3 = services.movies.create(pnlabc);
    // Three effects, so that up to three hits close together can each show one; idleEffect chooses
    // between them.
    const std::pair<Movie *, const char *> effects[] = {{flashword, "flashword"}, {flashword2, "flashword2"}, {flashword3, "flashword3"}};
    for (const auto &[effect, name] : effects) {
        effect->setObjectName(QString::fromLatin1(name));
        effect->resize(178, 152);
        effect->PutTransparent(true);
        effect->hide();
    }
    buildBar();

    Timer1.onTick = [this] { Timer1Timer(); };
    Timer2.onTick = [this] { Timer2Timer(); };
    keyPreview_ = new KeyPreview(*this, [this](QKeyEvent &key) {
        FormKeyPress(key.text());
        return true;  // every other key does nothing either
    });
}

TypingWindow::~TypingWindow()
{
    // Freed here too, in case the window is destroyed with a sound still open.
    services.sound.freeStream(effectStream_);
}

void TypingWindow::buildBar()
{
    pnl_bottom = new PracticeBar(QStringLiteral("pnl_bottom"), false, this);
    lblstate = pnl_bottom->lblstate;
    lblstate->setText(Hint);
    auto *caption = new QLabel(QStringLiteral("速度选择："), pnl_bottom);
    caption->setObjectName(QStringLiteral("lblspeed"));
    caption->setGeometry(1, 16, 85, 25);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    rb1 = speedButton(QStringLiteral("rb1"), QStringLiteral("慢"), QStringLiteral("🐢"), 90, pnl_bottom);
    rb2 = speedButton(QStringLiteral("rb2"), QStringLiteral("中"), QStringLiteral("🐇"), 150, pnl_bottom);
    rb3 = speedButton(QStringLiteral("rb3"), QStringLiteral("快"), QStringLiteral("🚀"), 206, pnl_bottom);
    // Medium is checked on creation and again at every show.
    rb2->setChecked(true);

    cmb_timer = new QComboBox(pnl_bottom);
    cmb_timer->setObjectName(QStringLiteral("cmb_timer"));
    cmb_timer->addItems({QStringLiteral("无时间限制"), QStringLiteral("１分钟练习"), QStringLiteral("３分钟练习"),
                         QStringLiteral("５分钟练习")});
    // Entry 2 is the default limit, 180 seconds by RoundSeconds.
    cmb_timer->setCurrentIndex(2);
    cmb_timer->setCursor(Qt::PointingHandCursor);

    btnreturn = pnl_bottom->addButton(QStringLiteral("btnreturn"), QStringLiteral("返回"), QStringLiteral("⬅️"));

    lbltotal = counterLabel(QStringLiteral("lbltotal"), pnl_bottom);
    lblright = counterLabel(QStringLiteral("lblright"), pnl_bottom);
    lblwrong = counterLabel(QStringLiteral("lblwrong"), pnl_bottom);
    // Lowered so the speed caption, buttons and time list are drawn over the status line wherever
    // they overlap it.
    lblstate->lower();

    // A speed click goes through cmb_timerChange as well, so it also resets the counters, the
    // countdown and the letters.
    for (QRadioButton *button : {rb1, rb2, rb3})
        connect(button, &QRadioButton::clicked, this, &TypingWindow::cmb_timerChange);
    connect(cmb_timer, &QComboBox::activated, this, &TypingWindow::cmb_timerChange);
    connect(btnreturn, &QPushButton::clicked, this, &TypingWindow::btnreturnClick);
}

// Always the whole screen, whatever the screen mode.
void TypingWindow::FormCreate()
{
    // Loaded and stopped now, so that the first hit does not wait for it.
    for (Movie *effect : {flashword, flashword2, flashword3}) {
        // All three effects load the same file.
        effect->PutMovie(services.data.resolve(QStringLiteral("Data\\systxt\\lose.txt")));
        effect->Stop();
    }
    setGeometry(0, 0, services.screen.width(), services.screen.height());
    // Set before the first show, so Timer1 already has the medium tick.
    Timer1.setInterval(TypingSpeedLevel(DefaultSpeedLevel).tickMs);
    CheckSoundLibrary(services);
}

void TypingWindow::resizeEvent(QResizeEvent *event)
{
    AppWindow::resizeEvent(event);
    // The play area stops BarHeight above the bottom, and Timer1 takes its height as the top of
    // the bar.
    pnlabc->setGeometry(0, 0, width(), height() - BarHeight);
    pnl_bottom->placeInWindow(BarHeight);
    placeBarControls();
}

void TypingWindow::placeBarControls()
{
    // Laid out from the right: at a width of 1024 the button is at x 891 and the time list at 891
    // - 25 - 146 = 720.
    btnreturn->setGeometry(width() - 25 - 108, (BarHeight - 38) / 2, 108, 38);
    cmb_timer->setGeometry(btnreturn->x() - 25 - 146, (BarHeight - 30) / 2, 146, 30);
    // The status line in the room between the speeds and the time limit,
    // so that no control covers the score on a narrow screen.
    const int left = rb3->geometry().right() + 8;
    // Clamped at 0 width when the speeds and the time list leave no room between them.
    lblstate->setGeometry(left, 0, std::max(0, cmb_timer->x() - 8 - left), BarHeight);
}

void TypingWindow::FormShow()
{
    lblstate->setText(Hint);
    placeBarControls();
    counters_.reset();
    showCounters();
    rb2->setChecked(true);
    const SpeedLevel medium = TypingSpeedLevel(DefaultSpeedLevel);
    speed_ = medium.step;
    Timer1.setInterval(medium.tickMs);
    Timer1.start();
    // Does the rest of the start: the countdown from the time limit the list still holds, Timer2,
    // the chosen speed and roundRunning_.
    cmb_timerChange();
    placeAllLetters();
    rb2->setFocus();
    // What to do, said aloud for a child who cannot read the line yet.
    PlayVoice(services, QStringLiteral("typing"), QStringLiteral("abc"));
}

int TypingWindow::chosenSpeedLevel() const
{
    // When no button is checked, the medium level is used.
    if (rb1->isChecked())
        return 0;
    if (rb3->isChecked())
        return 2;
    return 1;
}

void TypingWindow::cmb_timerChange()
{
    const int entry = cmb_timer->currentIndex();
    // -1 only occurs with an empty list; the countdown and both timers are then left as they are.
    if (entry >= 0) {
        countdown_ = RoundSeconds(entry);
        // Restarted, so that a new round gets whole seconds.
        Timer2.stop();
        // Timer2 only runs with a limit; entry 0, no limit, leaves it disabled.
        Timer2.setEnabled(entry > 0);
        // Started again here, so a round that endRound stopped moves once more.
        Timer1.start();
    }
    const int level = chosenSpeedLevel();
    const SpeedLevel chosen = TypingSpeedLevel(level);
    speed_ = chosen.step;
    Timer1.setInterval(chosen.tickMs);
    counters_.reset();
    showCounters();
    lblstate->setText(chosen.status);
    (level == 0 ? rb1 : level == 2 ? rb3 : rb2)->setFocus();
    placeAllLetters();
    // Keys only play while Timer1 runs, which this flag records.
    roundRunning_ = Timer1.isEnabled();
}

void TypingWindow::placeAllLetters()
{
    for (int i = 0; i < FallingLetterCount; ++i)
        placeLetter(i, StartTopRange(i));
}

// Top first, then the letter, its left edge and its step: the order in
// which they are drawn.
void TypingWindow::placeLetter(int index, WholeRange topRange)
{
    FallingLetter *label = lbl[index];
    const int top = services.random.draw(topRange.low, topRange.high);
    // currentLetter_ keeps the character drawn most recently and is overwritten by each placement.
    currentLetter_ = TypingAlphabet.at(services.random.draw(int(TypingAlphabet.size())));
    label->setText(currentLetter_);
    // Keeps the 80-pixel letter inside the window: at a width of 1024 the left edge is drawn from
    // 0 to 944.
    const int left = services.random.draw(0, width() - FallingLetterSize);
    label->move(left, top);
    // tag holds the letter's own step, the pixels it falls each tick.
    label->tag = services.random.draw(speed_.low, speed_.high);
}

void TypingWindow::Timer1Timer()
{
    // A letter whose top edge is at or below this has reached the bar.
    const int barTop = pnlabc->height();  // the bar's top edge, in the play area
    bool arrived = false;
    for (FallingLetter *label : lbl)
        arrived = arrived || label->y() >= barTop;
    if (arrived) {
        // Once a tick, however many arrived together.
        counters_.countWrong();
        writeScore();
    }
    // Letters are put back before the move, so a letter that arrived falls its first step from its
    // new start.
    for (int i = 0; i < FallingLetterCount; ++i) {
        if (lbl[i]->y() >= barTop)
            placeLetter(i, AgainTopRange(i));
    }
    for (FallingLetter *label : lbl)
        label->move(label->x(), label->y() + label->tag);
}

void TypingWindow::FormKeyPress(const QString &typed)
{
    // Multi-character text, keys other than digits and letters, and presses outside a running
    // round are dropped without counting.
    if (typed.size() != 1 || !IsTypingKey(typed[0]) || !roundRunning_)
        return;
    // Lower-case letters match the upper-case ones on screen; digits are unchanged.
    const QString key = typed.toUpper();
    for (int i = 0; i < FallingLetterCount; ++i) {
        // When two hittable letters show the same character, the one with the lower index is hit.
        if (lbl[i]->y() > HittableTop && lbl[i]->text() == key) {
            hit(i);
            return;
        }
    }
    // A key that matches no hittable letter counts as wrong, just as a letter reaching the bar
    // does.
    counters_.countWrong();
    writeScore();
    playEffect(QStringLiteral("wrong.WAV"));
}

void TypingWindow::hit(int index)
{
    FallingLetter *label = lbl[index];
    label->clear();
    Movie *effect = idleEffect();
    // The effect is moved to where the letter was before placeLetter sends the letter back up.
    effect->move(label->pos());
    effect->show();
    effect->Play();
    counters_.countRight();
    placeLetter(index, AgainTopRange(index));
    writeScore();
    playEffect(QStringLiteral("ding.wav"));
}

// The first effect that is not playing; the third when all are.
Movie *TypingWindow::idleEffect() const
{
    if (!flashword->IsPlaying())
        return flashword;
    if (!flashword2->IsPlaying())
        return flashword2;
    return flashword3;
}

void TypingWindow::showCounters()
{
    lbltotal->setText(QString::number(counters_.total));
    lblright->setText(QString::number(counters_.right));
    lblwrong->setText(QString::number(counters_.wrong));
}

void TypingWindow::writeScore()
{
    showCounters();
    lblstate->setText(TypingScoreLine(counters_.total, counters_.right, counters_.wrong));
}

// The window's own stream: a new sound cuts off the one before.
void TypingWindow::playEffect(const QString &file)
{
    services.sound.freeStream(effectStream_);
    effectStream_ = services.sound.createStream(services.data.resolve(QStringLiteral("Data\\sound\\bguse\\") + file));
    services.sound.play(effectStream_);
}

void TypingWindow::Timer2Timer()
{
    // The round ends when the count goes below 0: with 180 seconds it ends on the 181st tick.
    --countdown_;
    if (countdown_ >= 0)
        return;
    // The round is ended before the modal message, so the letters stay stopped and keys are
    // ignored while it is open; the message quotes the time limit and the score line.
    endRound();
    playEffect(QStringLiteral("mysoundwell.mp3"));  // praise for finishing, whatever the score
    services.dialogs.message(this,
                             QStringLiteral("【 ") + cmb_timer->currentText() + QStringLiteral(" 】键盘字母的水平：\r\r")
                                 + lblstate->text(),
                             QStringLiteral("键盘练习提示！"), MessageIcon::Information);
}

void TypingWindow::endRound()
{
    Timer1.stop();
    Timer2.stop();
    for (FallingLetter *label : lbl)
        label->clear();
    // Keys are ignored from here until cmb_timerChange starts a round again.
    roundRunning_ = false;
}

void TypingWindow::btnreturnClick()
{
    Timer1.stop();
    // The member is left at 0, so the frees in FormClose and the destructor are not given the old
    // handle.
    services.sound.freeStream(std::exchange(effectStream_, 0));
    closeWindow();
}

void TypingWindow::FormClose(CloseAction &action)
{
    endRound();
    services.sound.freeStream(std::exchange(effectStream_, 0));
    StopVoice(services);
    // The letters menu is told only after the round, the effect sound and the voice have been
    // stopped.
    LettersMenu::practiceClosed(services);
    action = CloseAction::Free;
}
