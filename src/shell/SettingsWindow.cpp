/*
 * Implements a fixed-size, stay-on-top window with a settings card and a tips card. The settings
 * card holds three check boxes tied to the FullScreen, RemChinese and Normal settings; the Normal
 * box is hidden. FormShow refills the boxes from the settings file each time the window is shown.
 * btnSaveClick writes them back and closes, and keyPressEvent makes Enter press a button. The look
 * comes from the Style sheet plus CheckBoxStyle for the indicators. Each settings read or write
 * runs inside guarded, so one failure does not stop the others.
 */
#include "shell/SettingsWindow.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "settings/SettingsKeys.h"
#include "platform/Log.h"
#include "platform/Screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// Round, friendly check boxes: a white box that turns green with a tick.
class CheckBoxStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The check box indicator is 24 by 24 pixels; every other metric comes from the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return 24;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Only the check box indicator is drawn here, and every other primitive goes to the base
    // style.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const bool checked = option->state & State_On;
        const bool hovered = option->state & State_MouseOver;
        // The box is inset by 1.5 so the 2-pixel pen stays inside the rectangle. For a 24-pixel
        // indicator at 0,0 the box starts at 1.5 and is 21 wide, so the tick starts near
        // 6.75,12.42.
        const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        // save and restore keep these pen, brush and hint changes from leaking into later drawing.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A checked box gets a green border. An unchecked box gets a darker blue border while
        // hovered and a light blue one otherwise.
        painter->setPen(QPen(checked ? QColor(0x3d9a5a) : QColor(hovered ? 0x2a6fb0 : 0x9cc3e6), 2));
        painter->setBrush(checked ? QColor(0x4caf6a) : QColor(Qt::white));
        painter->drawRoundedRect(box, 6, 6);
        if (checked) {
            QPainterPath tick;
            tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
            tick.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
            painter->setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(tick);
        }
        painter->restore();
    }
};

// The sheet selects widgets by object name, which is why the helpers below set one. The
// SettingsWindow rule paints the gradient only because the constructor sets WA_StyledBackground.
const QString Style = QStringLiteral(R"(
SettingsWindow {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4f3ff, stop:1 #fff6e6);
}
QWidget { font-family: "Noto Sans CJK SC"; color: #3b4a5a; }
QFrame#cardSettings { background: #ffffff; border: 1px solid #cfe3f5; border-radius: 14px; }
QFrame#cardTips { background: #fffbea; border: 1px solid #f3dfa0; border-radius: 14px; }
QLabel { background: transparent; border: none; }
QLabel#lblSettings, QLabel#lblTips { font-size: 18px; font-weight: bold; color: #2a6fb0; }
QLabel#lblTips { color: #b7791f; }
QLabel#iconSettings, QLabel#iconTips { font-family: "Noto Color Emoji"; font-size: 20px; }
QLabel#lblTip1, QLabel#lblTip2 { font-size: 14px; color: #5a5140; }
QCheckBox { font-size: 15px; spacing: 12px; background: transparent; }
QPushButton {
    font-size: 15px; font-weight: bold; min-height: 40px; padding: 0 22px;
    border-radius: 20px; border: 2px solid #9cc3e6; background: #ffffff; color: #2a6fb0;
}
QPushButton:hover { background: #eef6ff; }
QPushButton:pressed { background: #d8ebfc; }
QPushButton:default { border-color: #2a6fb0; }
QPushButton#btnSave { background: #4caf6a; border-color: #3d9a5a; color: #ffffff; }
QPushButton#btnSave:hover { background: #5cbf7a; }
QPushButton#btnSave:pressed { background: #3d9a5a; }
)");

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent)
{
    // The style is made on the first call and shared by every box.
    static CheckBoxStyle *style = new CheckBoxStyle;  // shared by every box, lives as long as the program
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setStyle(style);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

// Reads and writes are each allowed to fail on their own; the next step runs.
template <typename Step>
void guarded(const char *what, Step step)
{
    // Only std::exception is caught and logged; any other exception propagates.
    try {
        step();
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << "settings window:" << what << "failed:" << error.what();
    }
}

void logFailedWrite(bool written, const char *key)
{
    if (!written)
        qCDebug(lcLumikid) << "settings window: could not write" << key;
}

} // namespace

SettingsWindow::SettingsWindow(Services &services) : AppWindow(services, SettingsWindow::InterfaceName)
{
    setWindowTitle(QStringLiteral("《Lumikid》提示与配置"));
    // The flags keep the window on top of the others with a fixed size and only a close button.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Style);
    setFixedSize(DesignClient);

    auto *settingsCard = new QFrame(this);
    settingsCard->setObjectName(QStringLiteral("cardSettings"));
    lblSettings = label(QStringLiteral("lblSettings"), QStringLiteral("软件设置"), settingsCard);
    CheckBox1 = checkBox(QStringLiteral("CheckBox1"), QStringLiteral("直接全屏启动软件(需要重新启动本软件）"), settingsCard);
    CheckBox3 = checkBox(QStringLiteral("CheckBox3"), QStringLiteral("汉字学习时，自动记忆进度"), settingsCard);
    CheckBox2 = checkBox(QStringLiteral("CheckBox2"),
                         QStringLiteral("界面启用无闪模式（如启用后界面显示有问题，请取消——默认不启用）"), settingsCard);
    CheckBox2->setToolTip(QStringLiteral("如果启用无闪模式，进入软件各界面正常，\r\n\r\n那么建议启用，否则请重新将本设置取消。"));
    // The Normal box is hidden but is still filled in FormShow and written on save.
    CheckBox2->setVisible(false);

    auto *settingsHeading = new QHBoxLayout;
    settingsHeading->setSpacing(8);
    settingsHeading->addWidget(label(QStringLiteral("iconSettings"), QStringLiteral("⚙️"), settingsCard));
    settingsHeading->addWidget(lblSettings);
    settingsHeading->addStretch();
    auto *settingsLayout = new QVBoxLayout(settingsCard);
    settingsLayout->setContentsMargins(24, 16, 24, 18);
    settingsLayout->setSpacing(12);
    settingsLayout->addLayout(settingsHeading);
    for (QCheckBox *box : {CheckBox1, CheckBox3, CheckBox2})
        settingsLayout->addWidget(box, 0, Qt::AlignLeft);

    auto *tipsCard = new QFrame(this);
    tipsCard->setObjectName(QStringLiteral("cardTips"));
    lblTips = label(QStringLiteral("lblTips"), QStringLiteral("小提示"), tipsCard);
    lblTip1 = label(QStringLiteral("lblTip1"),
                    QStringLiteral("1、在大部分学习界面，双击动画播放内容，就可以最大化显示动画！"), tipsCard);
    lblTip2 = label(QStringLiteral("lblTip2"),
                    QStringLiteral("2、绝大多数有“目录”的模块中，鼠标移到左侧，可以直接显示目录列表，方便选择！"),
                    tipsCard);
    lblTip1->setWordWrap(true);
    lblTip2->setWordWrap(true);
    auto *tipsHeading = new QHBoxLayout;
    tipsHeading->setSpacing(8);
    tipsHeading->addWidget(label(QStringLiteral("iconTips"), QStringLiteral("💡"), tipsCard));
    tipsHeading->addWidget(lblTips);
    tipsHeading->addStretch();
    auto *tipsLayout = new QVBoxLayout(tipsCard);
    tipsLayout->setContentsMargins(24, 16, 24, 18);
    tipsLayout->setSpacing(10);
    tipsLayout->addLayout(tipsHeading);
    tipsLayout->addWidget(lblTip1);
    tipsLayout->addWidget(lblTip2);

    btnSave = new QPushButton(QStringLiteral("保存并退出"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnExit = new QPushButton(QStringLiteral("直接退出"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    // btnExit is the default button, so Enter with no focused button leaves without saving.
    btnExit->setDefault(true);
    for (QPushButton *button : {btnSave, btnExit})
        button->setCursor(Qt::PointingHandCursor);
    connect(btnSave, &QPushButton::clicked, this, &SettingsWindow::btnSaveClick);
    connect(btnExit, &QPushButton::clicked, this, &SettingsWindow::btnExitClick);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(14);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(settingsCard, 1);
    layout->addWidget(tipsCard, 1);
    layout->addLayout(buttons);
}

void SettingsWindow::FormShow()
{
    // The window is centred on every show, and the boxes are reloaded from the file each time.
    centreOnScreen();
    SettingsFile &settings = services.settings;
    guarded("reading RemChinese", [&] {
        // The value is reset first so that a failed read leaves 0, which ticks the box. A stored
        // -1 unticks it, and a stored 5 ticks it.
        remChineseShown_ = 0;
        remChineseShown_ = readSetting(settings, Setting::RemChinese);
    });
    CheckBox3->setChecked(remChineseShown_ >= 0);
    guarded("reading bNormal", [&] {
        // A failed read leaves flicker-free off and its box unticked.
        services.state.FlickerFree = 0;
        services.state.FlickerFree = readSetting(settings, Setting::Normal) ? 1 : 0;
    });
    CheckBox2->setChecked(services.state.FlickerFree == 1);
    // If the read fails, the full-screen box defaults to ticked.
    bool fullScreen = true;
    guarded("reading bFullScreen", [&] { fullScreen = readSetting(settings, Setting::FullScreen); });
    CheckBox1->setChecked(fullScreen);
    CheckBox1->setFocus();
}

void SettingsWindow::btnSaveClick()
{
    SettingsFile &settings = services.settings;
    // The running program follows the box even when the file cannot be written.
    services.state.FlickerFree = CheckBox2->isChecked() ? 1 : 0;
    guarded("writing bNormal",
            [&] { logFailedWrite(writeSetting(settings, Setting::Normal, CheckBox2->isChecked()), "bNormal"); });
    // The running screen mode stays; the next start follows the box.
    guarded("writing bFullScreen", [&] {
        logFailedWrite(writeSetting(settings, Setting::FullScreen, CheckBox1->isChecked()), "bFullScreen");
    });
    // remChineseShown_ comes from the last FormShow. Unticked writes -1. Ticked writes 0 only if
    // the shown value was negative. Ticked with a shown 5 writes nothing, so 5 is kept.
    guarded("writing RemChinese", [&] {
        // A remembered position (0 or more) survives a save with the box ticked.
        if (!CheckBox3->isChecked())
            logFailedWrite(writeSetting(settings, Setting::RemChinese, -1), "RemChinese");
        else if (remChineseShown_ < 0)
            logFailedWrite(writeSetting(settings, Setting::RemChinese, 0), "RemChinese");
    });
    // The window closes even when some writes failed; those failures are only logged.
    closeWindow();
}

// Enter presses the focused button, or else the default one.
void SettingsWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys other than Return and Enter get the base handling.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        AppWindow::keyPressEvent(event);
        return;
    }
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    (focused ? focused : btnExit)->click();
}

void SettingsWindow::centreOnScreen()
{
    // The outer size is the client size plus the frame's extra. For a 1920x1080 screen, a 600x400
    // client and 2x30 extra, the frame is 602x430 and the window moves to 659,325.
    const QSize frame = size() + frameExtra(*this);
    move((services.screen.width() - frame.width()) / 2, (services.screen.height() - frame.height()) / 2);
}
