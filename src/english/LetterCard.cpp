/*
 * Paints the two layers of a letter card. LetterPicture draws a picture scaled to 0.8 of its width
 * in its bottom-right corner. LetterBadge draws a round coloured badge with its text in the
 * top-left, about half the width, so widgets of the same size overlap. The badge emits clicked on
 * a left-button release inside it.
 */
#include "english/LetterCard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The badge takes this part of the column's width, the picture the rest
// and a little more, so that they overlap.
constexpr double BadgePart = 0.52;
// For a 200-pixel column, the badge is 104 pixels and the picture 160, so they overlap by 64.
constexpr double PicturePart = 0.8;

} // namespace

LetterPicture::LetterPicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void LetterPicture::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    // Clearing the scaled copy makes paintEvent rescale the new picture.
    scaled_ = QPixmap();
    update();
}

void LetterPicture::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    const int side = int(width() * PicturePart);
    // The cached copy is reused while its width matches the target side.
    if (scaled_.width() != side)
        scaled_ = picture_.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    // Anchored so that a side-by-side box ends at the widget's bottom-right corner.
    painter.drawPixmap(width() - side, height() - side, scaled_);
}

LetterBadge::LetterBadge(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void LetterBadge::setColour(const QColor &colour)
{
    colour_ = colour;
    update();
}

void LetterBadge::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double d = width() * BadgePart;
    // A d-by-d circle two pixels in from the top-left; a width of 200 gives d = 104.
    const QRectF badge(2, 2, d, d);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // A faint shadow, the same circle moved down by 5% of d, is painted beneath the white disc.
    painter.drawEllipse(badge.translated(0, d * 0.05));
    painter.setPen(QPen(colour_, d * 0.07));
    painter.setBrush(Qt::white);
    // The inset of 3.5% of d equals half the 7% pen width, so the ring's outer edge meets the
    // badge circle.
    painter.drawEllipse(badge.adjusted(d * 0.035, d * 0.035, -d * 0.035, -d * 0.035));

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setBold(true);
    font.setPixelSize(int(d * 0.72));
    painter.setFont(font);
    painter.setPen(colour_.darker(160));
    // The text is raised by 2% of d inside the badge circle.
    painter.drawText(badge.translated(0, -d * 0.02), Qt::AlignCenter, text());
}

// Taken, so that the release comes back here.
void LetterBadge::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes this widget receive the matching release.
    event->accept();
}

void LetterBadge::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release inside the widget emits clicked, so dragging off before letting
    // go cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
