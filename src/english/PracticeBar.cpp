/*
 * Builds the dark bar at the foot of the practice windows. It holds a status label that fills it,
 * buttons made by addButton, and placeInWindow, which docks it to the bottom of its parent at a
 * given height. One style sheet covers its buttons, radio buttons and combo boxes. The "dotted"
 * and "tone" properties select the variant rules.
 */
#include "english/PracticeBar.h"

#include "english/EmojiIcon.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString Style = QStringLiteral(R"(
QWidget { font-family: "Noto Sans CJK SC"; }
PracticeBar { background: #525252; border-top: 2px solid #8a8a8a; }
PracticeBar[dotted="true"] { border-top: 2px dotted #ff0000; }
QLabel#lblstate { color: #ffff00; font-size: 16px; font-weight: bold; background: transparent; }
QLabel { color: #ffffff; font-size: 15px; font-weight: bold; }
QPushButton {
    font-size: 16px; font-weight: bold; color: #5c3d00; background: #ffd43b;
    border: 2px solid #ffffff; border-radius: 19px; padding: 0 12px;
}
QPushButton:hover { background: #ffe066; }
QPushButton:pressed { background: #fab005; }
QPushButton[tone="blue"] { color: #ffffff; background: #4dabf7; }
QPushButton[tone="blue"]:hover { background: #74c0fc; }
QPushButton[tone="blue"]:pressed { background: #339af0; }
QRadioButton {
    color: #3b4a5a; font-size: 14px; font-weight: bold; background: #e9ecef;
    border: 2px solid #adb5bd; border-radius: 12px; padding: 0 4px;
}
QRadioButton::indicator { width: 0; height: 0; }
QRadioButton:checked { background: #ffd43b; border-color: #ffffff; color: #5c3d00; }
QRadioButton:hover { border-color: #ffffff; }
QComboBox {
    font-size: 14px; color: #3b4a5a; background: #ffffff; border: 2px solid #adb5bd;
    border-radius: 8px; padding: 2px 8px;
}
)");

} // namespace

PracticeBar::PracticeBar(const QString &name, bool dottedTop, QWidget *window) : QFrame(window)
{
    setObjectName(name);
    // Set before the sheet is applied, so the dotted-border rule matches at the first polish.
    setProperty("dotted", dottedTop);
    setStyleSheet(Style);
    lblstate = new QLabel(this);
    lblstate->setObjectName(QStringLiteral("lblstate"));
    // Centred and wrapping, so long status lines fold within the bar's height.
    lblstate->setAlignment(Qt::AlignCenter);
    lblstate->setWordWrap(true);
}

QPushButton *PracticeBar::addButton(const QString &name, const QString &text, const QString &emoji)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    // The emoji is rendered at 40 pixels and shown at 20.
    button->setIcon(EmojiIcon(emoji, 40));
    button->setIconSize(QSize(20, 20));
    button->setCursor(Qt::PointingHandCursor);
    // A click never takes keyboard focus from the window's other widgets.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void PracticeBar::placeInWindow(int height)
{
    const QWidget *window = parentWidget();
    // Needs a parent widget. It is called from the window's resizeEvent, so it follows the
    // window's current size.
    setGeometry(0, window->height() - height, window->width(), height);
    // The label spans the whole bar. Buttons, created after it, stack above it and are placed by
    // the window.
    lblstate->setGeometry(0, 0, width(), height);
}
