/*
 * Builds the wrong-answer popup, a fixed-size dialog. Its background is a picture painted once in
 * code. A red answer label lies over the painted card, and a default button closes the window.
 * showAnswer fills the label, centres the window on the screen size given by the services, and
 * hands it to the dialogs service to show modally.
 */
#include "windows/WrongAnswerPopup.h"

#include "platform/Dialogs.h"
#include "platform/Screen.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// The painted picture's size. The window is 6 pixels wider, and the button is placed from the
// picture's bottom right corner.
constexpr QSize PictureSize(479, 290);

// The first family that is installed wins; the Noto faces stand in for the
// Windows ones.
QFont fontOf(const QStringList &families, int pixelSize, bool bold)
{
    // QFont takes the first family, and setFamilies keeps the rest as fallbacks in order.
    QFont font(families.first());
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A calm scene: a smiling owl on a branch says "try again" and points at
// the answer card on the right.
QPixmap drawPicture()
{
    QPixmap picture(PictureSize);
    picture.fill(QColor(247, 250, 253));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A sky gradient from light blue down to the background colour, then two overlapping green
    // hills that run past the picture's edges.
    QLinearGradient sky(0, 0, 0, PictureSize.height());
    sky.setColorAt(0, QColor(214, 236, 255));
    sky.setColorAt(1, QColor(247, 250, 253));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(182, 225, 160));
    p.drawEllipse(QRectF(-60, 215, 360, 160));
    p.setBrush(QColor(160, 212, 140));
    p.drawEllipse(QRectF(180, 235, 380, 140));

    p.setFont(fontOf({QStringLiteral("Noto Color Emoji")}, 108, false));
    p.setPen(Qt::black);  // text, colour glyphs included, is drawn with the pen
    p.drawText(QRectF(30, 70, 200, 150), Qt::AlignCenter, QStringLiteral("🦉"));

    const QString sans = QStringLiteral("Noto Sans CJK SC");
    p.setFont(fontOf({sans}, 26, true));
    p.setPen(QColor(70, 110, 160));
    p.drawText(QRectF(20, 20, 270, 44), Qt::AlignCenter, QStringLiteral("再想一想哦！"));

    // The card that lblkey sits on.
    QPainterPath card;
    // Card from y 30 to 98. The 40 pixel high lblkey at y 44 sits inside that band.
    card.addRoundedRect(QRectF(295, 30, 171, 68), 16, 16);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(255, 196, 80), 4));
    p.drawPath(card);
    p.setFont(fontOf({sans}, 16, false));
    p.setPen(QColor(120, 120, 120));
    // The caption under the card has the card's x and width.
    p.drawText(QRectF(295, 102, 171, 26), Qt::AlignCenter, QStringLiteral("正确答案"));
    return picture;
}

} // namespace

WrongAnswerPopup::WrongAnswerPopup(Services &services) : AppWindow(services, WrongAnswerPopup::InterfaceName)
{
    setWindowTitle(QStringLiteral("答错啦！"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(247, 250, 253));
    setPalette(background);
    setAutoFillBackground(true);

    auto *picture = new QLabel(this);
    picture->setPixmap(drawPicture());
    picture->setGeometry(QRect(QPoint(0, 0), PictureSize));

    lblkey = new QLabel(this);
    lblkey->setObjectName(QStringLiteral("lblkey"));
    lblkey->setGeometry(307, 44, 171, 40);
    lblkey->setAlignment(Qt::AlignCenter);
    lblkey->setFont(fontOf({QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")},
                           29, true));
    // The transparent background lets the painted card show behind the answer.
    lblkey->setStyleSheet(QStringLiteral("color: red; background: transparent;"));

    button5 = new QPushButton(QStringLiteral("确 定"), this);
    button5->setObjectName(QStringLiteral("button5"));
    button5->setFont(fontOf({QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC")}, 15, true));
    button5->resize(96, 36);
    button5->setDefault(true);
    // With the 96 by 36 button: x = 479 - 96 - 15 = 368 and y = 290 - 36 - 15 = 239. That leaves a
    // 15 pixel margin at the bottom right.
    button5->move(PictureSize.width() - button5->width() - 15, PictureSize.height() - button5->height() - 15);
    connect(button5, &QPushButton::clicked, this, &WrongAnswerPopup::closeWindow);

    // A fixed size keeps the painted picture and the placed children from rescaling.
    setFixedSize(PictureSize.width() + 6, PictureSize.height());
}

void WrongAnswerPopup::showAnswer(const QString &answer)
{
    lblkey->setText(answer);
    const QRect screen = QRect(QPoint(0, 0), services.screen.size());
    // On an 800 by 600 screen, the centre (399, 299) minus the 485 by 290 window's rect centre
    // (242, 144) puts the window at (157, 155).
    move(screen.center() - rect().center());
    // Returns only once the modal window has closed.
    services.dialogs.showModal(*this, answer);
}
