/*
 * Runs speed memorizing on a black panel over the window. enter resets the word counter and starts
 * Timer1 at the medium interval. Each Timer1 tick shows and speaks the next word and puts the
 * label just above the panel. It then starts Timer2, which slides the label down until it reaches
 * dropTarget. After the last word askToStartAgain either starts the round again or calls leave,
 * which hides the panel, frees the voice channel, stops both timers and emits left. Clicks on the
 * word label reach lblwordClick through the event filter.
 */
#include "english/SpeedPanel.h"

#include "windows/AppState.h"
#include "windows/Services.h"
#include "windows/Voice.h"
#include "media/SoundEngine.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QStringList Speeds = {QStringLiteral("单词速度: 快"), QStringLiteral("单词速度: 中"), QStringLiteral("单词速度: 慢")};
// Milliseconds between words, one per entry of Speeds and in its order; MediumSpeed picks 4000.
constexpr int SpeedIntervals[] = {2000, 4000, 8000};
constexpr int MediumSpeed = 1;
// The drop moves 30 pixels a step, one step a frame: the word falls into
// place in about a fifth of a second.
constexpr int DropStepMs = 15;
constexpr int DropStep = 30;

QFont wordFont(int points)
{
    // The first of these families present on the system is used.
    QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans")});
    font.setBold(true);
    font.setPointSize(points);
    return font;
}

} // namespace

SpeedPanel::SpeedPanel(QWidget &window, Services &services)
    : QWidget(&window), Timer1(services.clock, SpeedIntervals[MediumSpeed]), Timer2(services.clock, DropStepMs),
      services_(services)
{
    setObjectName(QStringLiteral("pnldcsj"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    lblword = new QLabel(this);
    lblword->setObjectName(QStringLiteral("lblword"));
    lblword->setAlignment(Qt::AlignCenter);
    lblword->setStyleSheet(QStringLiteral("color: #ffff00; background: transparent;"));
    lblword->setFont(wordFont(IntroPoints));
    lblword->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches it for the mouse release.
    lblword->installEventFilter(this);

    cmbrate = new QComboBox(this);
    cmbrate->setObjectName(QStringLiteral("cmbrate"));
    cmbrate->addItems(Speeds);
    cmbrate->setCurrentIndex(MediumSpeed);
    QFont listFont = cmbrate->font();
    listFont.setPixelSize(18);
    cmbrate->setFont(listFont);
    // activated is emitted only for the user's choice, so the setCurrentIndex in enter does not
    // reach cmbrateChange; enter sets the interval itself.
    connect(cmbrate, &QComboBox::activated, this, &SpeedPanel::cmbrateChange);

    pnlbar = new QWidget(this);
    pnlbar->setObjectName(QStringLiteral("pnlbar"));
    pnlbar->setStyleSheet(QStringLiteral("#pnlbar { background: #1c1c1c; }"));
    lblstate = new QLabel(pnlbar);
    lblstate->setObjectName(QStringLiteral("lblstate"));
    lblstate->setStyleSheet(QStringLiteral("color: #dddddd; font-size: 18px;"));
    btnreturn = new QPushButton(QStringLiteral("返　回"), pnlbar);
    btnreturn->setObjectName(QStringLiteral("btnreturn"));
    btnreturn->setCursor(Qt::PointingHandCursor);
    btnreturn->setStyleSheet(QStringLiteral("QPushButton { color: #3b2f00; background: #ffd43b; border: 2px solid white;"
                                            " border-radius: 10px; font-size: 20px; font-weight: bold; }"
                                            "QPushButton:pressed { background: #fab005; }"));
    connect(btnreturn, &QPushButton::clicked, this, &SpeedPanel::leave);

    Timer1.onTick = [this] { Timer1Timer(); };
    Timer2.onTick = [this] { Timer2Timer(); };
    // Hidden until enter; isActive reads this.
    hide();
}

void SpeedPanel::layOut()
{
    QWidget *window = parentWidget();
    setGeometry(window->rect());
    // Only the width and height change here; the label keeps its current y, which the drop
    // animation owns.
    lblword->setGeometry(0, lblword->y(), width(), WordHeight);
    pnlbar->setGeometry(0, height() - BarHeight, width(), BarHeight);
    const int buttonWidth = 120;
    const int buttonLeft = width() - 25 - buttonWidth;
    // The button and the speed list share the same left edge and width, 25 pixels from the right:
    // at a width of 854, buttonLeft = 854 - 25 - 120 = 709.
    btnreturn->setGeometry(buttonLeft, 8, buttonWidth, BarHeight - 16);
    lblstate->setGeometry(16, 0, buttonLeft - 32, BarHeight);
    cmbrate->setGeometry(buttonLeft, 10, buttonWidth, 32);
}

void SpeedPanel::enter(const QStringList &words, int book)
{
    words_ = words;
    book_ = book;
    counter_ = 0;
    layOut();
    raise();
    show();
    // Reset on each entry, so a speed chosen in an earlier round does not carry over.
    Timer1.setInterval(SpeedIntervals[MediumSpeed]);
    Timer1.start();
    cmbrate->setCurrentIndex(MediumSpeed);
    lblword->setFont(wordFont(IntroPoints));
    lblword->setText(QStringLiteral("即将开始单词快速学习！\r\r右上方列表项可调节单词速度！"));
    lblword->move(0, (height() - lblword->height()) / 2 + 10);
    lblstate->setText(QStringLiteral("单词类别为：《学前单词 %1 》，单词总量：%2").arg(book_).arg(words_.size()));
    btnreturn->setFocus();
}

void SpeedPanel::leave()
{
    hide();
    // The channel is zeroed after it is freed, so the shared state holds no stale handle.
    services_.sound.freeStream(services_.state.VoiceChannel);
    services_.state.VoiceChannel = 0;
    Timer1.stop();
    Timer2.stop();
    emit left();
}

void SpeedPanel::Timer1Timer()
{
    // An empty word list also lands here on the first tick and goes straight to the question.
    if (counter_ >= words_.size()) {
        askToStartAgain();
        return;
    }
    // Only the first word switches from the intro size; later words keep the word size.
    if (lblword->font().pointSize() == IntroPoints)
        lblword->setFont(wordFont(WordPoints));
    // Just above the panel's top edge, so that Timer2 brings the word down into view.
    lblword->move(0, -WordHeight);
    Timer2.start();
    const QString word = words_.at(counter_).trimmed();
    lblword->setText(word);
    lblstate->setText(QStringLiteral("当前词是第%1个，单词总量：%2").arg(counter_ + 1).arg(words_.size()));
    PlayVoice(services_, word, QStringLiteral("word"));
    // Counted after the word is shown, so counter_ - 1 is the index of the word on screen;
    // lblwordClick relies on this.
    ++counter_;
}

void SpeedPanel::askToStartAgain()
{
    // Stopped before the modal box, so that no word is shown while the question is open.
    Timer1.stop();
    const MessageAnswer answer = services_.dialogs.message(
        this,
        QStringLiteral("本类中的单词已经全部学习完毕，您是否要重新进行单词速记学习呢？\r\r"
                       "点击确定，将重新开始单词速记的学习，点击取消，将返回单词学习界面。"),
        QStringLiteral("单词速记学习完毕！"), MessageIcon::Question, MessageButtons::OkCancel);
    if (answer == MessageAnswer::Ok) {
        counter_ = 0;
        // The first word of the new round comes one full interval later.
        Timer1.start();
    } else {
        leave();
    }
}

int SpeedPanel::dropTarget() const
{
    // With a height of 480 and the label at 151 high, the target is 240 - 57 - 75 = 108.
    return height() / 2 - BarHeight - lblword->height() / 2;
}

void SpeedPanel::Timer2Timer()
{
    // The test comes before the move, so the word can end past the target: from -151 towards 108
    // it moves nine times and stops at 119.
    if (lblword->y() < dropTarget())
        lblword->move(0, lblword->y() + DropStep);
    else
        Timer2.stop();
}

void SpeedPanel::cmbrateChange(int index)
{
    if (index >= 0 && index < int(std::size(SpeedIntervals)))
        Timer1.setInterval(SpeedIntervals[index]);
}

void SpeedPanel::lblwordClick()
{
    // At 0 only the intro is shown, so there is no word to repeat.
    if (counter_ > 0 && counter_ <= words_.size())
        PlayVoice(services_, words_.at(counter_ - 1).trimmed(), QStringLiteral("word"));
}

bool SpeedPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblword && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        lblwordClick();
    // The event is never consumed; the label still receives it.
    return QWidget::eventFilter(watched, event);
}
