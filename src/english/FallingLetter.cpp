/*
 * Sets up a transparent, fixed-size label in a bold font and paints its text as an outlined path.
 * The rendered glyph is cached in a pixmap and drawn again only when the text or the size changes.
 */
#include "english/FallingLetter.h"

#include "english/TypingRules.h"

#include <QPainter>
#include <QPainterPath>

FallingLetter::FallingLetter(const QColor &colour, QWidget *parent) : QLabel(parent), colour_(colour)
{
    resize(FallingLetterSize, FallingLetterSize);
    setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(64);
    font.setBold(true);
    setFont(font);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void FallingLetter::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    // The cache is keyed on both text and widget size, so a resize also redraws the glyph.
    if (glyphText_ != text() || glyph_.size() != size()) {
        glyphText_ = text();
        glyph_ = QPixmap(size());
        glyph_.fill(Qt::transparent);
        QPainter p(&glyph_);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const QFontMetricsF metrics(font());
        const QRectF bounds = metrics.tightBoundingRect(glyphText_);
        // tightBoundingRect gives the ink box; subtracting its left and top offsets centres the
        // ink itself, not the advance box, in the square.
        path.addText(QPointF((width() - bounds.width()) / 2 - bounds.left(), (height() - bounds.height()) / 2 - bounds.top()),
                     font(), glyphText_);
        // A 6-pixel translucent black stroke goes first, then the fill with a thin lighter edge
        // over it, so the dark rim shows only outside the letter.
        p.setPen(QPen(QColor(0, 0, 0, 200), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(colour_.lighter(160), 1.5));
        p.setBrush(colour_);
        p.drawPath(path);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, glyph_);
}
