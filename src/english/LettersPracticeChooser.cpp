/*
 * Shows the choice between typing practice and the listening game. Hovering either of those
 * buttons puts its description in the bar's status label, and leaving restores the resting line. A
 * click creates the exercise by class name, shows it and hides this window. When the exercise is
 * destroyed, the chooser hides and deletes itself. The buttons are laid out each time the window
 * is shown, centred on the letters menu's area and scaled with this window's height.
 */
#include "english/LettersPracticeChooser.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "english/EmojiIcon.h"
#include "menus/LettersMenu.h"
#include "english/PracticeBar.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QString Resting = QStringLiteral("享受快乐的练习，简单而实用！");
// Button size and spacing at DesignClient's height. layOutButtons multiplies both by the same
// scale.
constexpr QSize DesignButton(296, 49);
constexpr int DesignSpacing = 96;

// Each button's gradient is picked by its object name. Font size and corner radius are set per
// button in layOutButtons.
const QString Style = QStringLiteral(R"(
QWidget { font-family: "Noto Sans CJK SC"; }
QPushButton {
    font-weight: bold; color: #ffffff; border: 3px solid #ffffff; text-align: center;
}
QPushButton#btn_keyboard { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #74c0fc, stop:1 #1c7ed6); }
QPushButton#btn_listen { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8ce99a, stop:1 #2f9e44); }
QPushButton#btn_close { color: #5c3d00; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe066, stop:1 #fab005); }
QPushButton:hover { border-color: #fff3bf; }
QPushButton:pressed { padding-top: 4px; }
)");

QPushButton *bigButton(const QString &name, const QString &text, const QString &emoji, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // The emoji is rendered at 96 pixels and shown at the icon size layOutButtons sets, so it
    // stays sharp when scaled up.
    button->setIcon(EmojiIcon(emoji, 96));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

LettersPracticeChooser::LettersPracticeChooser(Services &services) : AppWindow(services, LettersPracticeChooser::InterfaceName)
{
    setWindowTitle(QStringLiteral("开心学字母——练习类型"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setStyleSheet(Style);
    resize(DesignClient);

    btn_keyboard = bigButton(QStringLiteral("btn_keyboard"), QStringLiteral("键盘练习"), QStringLiteral("⌨️"), this);
    btn_listen = bigButton(QStringLiteral("btn_listen"), QStringLiteral("听读音选字母"), QStringLiteral("👂"), this);
    btn_close = bigButton(QStringLiteral("btn_close"), QStringLiteral("返　回"), QStringLiteral("⬅️"), this);
    pnlbottom = new PracticeBar(QStringLiteral("pnlbottom"), true, this);
    lblstate = pnlbottom->lblstate;
    lblstate->setText(Resting);

    connect(btn_keyboard, &QPushButton::clicked, this, &LettersPracticeChooser::btn_keyboardClick);
    connect(btn_listen, &QPushButton::clicked, this, &LettersPracticeChooser::btn_listenClick);
    connect(btn_close, &QPushButton::clicked, this, &LettersPracticeChooser::btn_closeClick);
    // Only these two buttons are watched. The close button's hover leaves the status line alone.
    btn_keyboard->installEventFilter(this);
    btn_listen->installEventFilter(this);
}

void LettersPracticeChooser::FormCreate()
{
    ApplyScreenMode(*this, services.state, services.screen);
}

void LettersPracticeChooser::resizeEvent(QResizeEvent *event)
{
    AppWindow::resizeEvent(event);
    pnlbottom->placeInWindow(BarHeight);
}

void LettersPracticeChooser::FormShow()
{
    lblstate->setText(Resting);
    layOutButtons();
}

// btn_listen in the middle of the letters menu's area above the bar, the
// other two the same distance above and below it. Sizes grow with the
// window, so that the buttons stay big on a large screen.
void LettersPracticeChooser::layOutButtons()
{
    const AppWindow *menu = services.windows.findShown(QStringLiteral("Tfrmkxxzm"));
    const QSize area = menu ? menu->size() : size();
    // The scale never drops below 1. A window 970 pixels high gives scale 2, buttons of 592 by 98
    // and a spacing of 192.
    const double scale = std::max(1.0, double(height()) / DesignClient.height());
    const QSize button(int(DesignButton.width() * scale), int(DesignButton.height() * scale));
    const int spacing = int(DesignSpacing * scale);
    const int left = area.width() / 2 - button.width() / 2;
    // Centred in the area above the bar, not in the whole height.
    const int top = (area.height() - BarHeight) / 2 - button.height() / 2;
    btn_listen->setGeometry(QRect(QPoint(left, top), button));
    btn_keyboard->setGeometry(QRect(QPoint(left, top - spacing), button));
    btn_close->setGeometry(QRect(QPoint(left, top + spacing), button));
    // A 49-pixel button gets a 34-pixel icon, a 19-pixel font and a 24-pixel radius. That radius
    // of half the height rounds the ends into a pill.
    const int iconSide = button.height() * 7 / 10;
    const QString font = QStringLiteral("font-size: %1px; border-radius: %2px;").arg(button.height() * 2 / 5).arg(button.height() / 2);
    for (QPushButton *each : {btn_keyboard, btn_listen, btn_close}) {
        each->setIconSize(QSize(iconSide, iconSide));
        // Each button's own sheet adds size and radius on top of the window's Style.
        each->setStyleSheet(font);
    }
}

bool LettersPracticeChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == btn_keyboard)
            lblstate->setText(QStringLiteral("小朋友，在本练习中，直接按键盘上对应的字母就可以进行练习了！"));
        else if (watched == btn_listen)
            lblstate->setText(QStringLiteral("小朋友，在本练习中，根据对应的发音，用鼠标选择相应的字母！"));
    } else if (event->type() == QEvent::Leave && (watched == btn_keyboard || watched == btn_listen)) {
        lblstate->setText(Resting);
    }
    // Passed on, so the buttons still receive their Enter and Leave events.
    return AppWindow::eventFilter(watched, event);
}

// The exercise returns to the letters menu when it closes; the chooser,
// moved off-screen meanwhile, is then let go, since the menu makes a new
// one each time.
void LettersPracticeChooser::openExercise(const QString &className)
{
    AppWindow *exercise = services.windows.createNew(className);
    // An unknown class name yields nothing, and the chooser then stays as it is.
    if (!exercise)
        return;
    // The chooser lives as long as the exercise. tim_form is stopped before the window hides and
    // is deleted later.
    connect(exercise, &QObject::destroyed, this, [this] {
        tim_form.stop();
        hide();
        deleteLater();
    });
    exercise->showWindow();
    hideOpener();
}

void LettersPracticeChooser::FormClose(CloseAction &action)
{
    Q_UNUSED(action);  // made anew each time: freed
    LettersMenu::practiceClosed(services);
    ModuleMusic::shown(services);  // the music stays off in the letters corner
}

void LettersPracticeChooser::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    scene_.paint(painter, rect());
}
