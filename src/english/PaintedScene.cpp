/*
 * Paints a day or night backdrop into a pixmap the size of the area and copies that pixmap on each
 * paint. It redraws only when the size changes. Both looks build their hills with hill(), a closed
 * shape under a cubic top edge, drawn back to front so nearer hills cover farther ones. All
 * positions and sizes are fractions of width and height, so the picture scales with the window.
 */
#include "english/PaintedScene.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <cmath>

namespace {

// A hill line across the width: rises and falls once or twice.
QPainterPath hill(double w, double h, double y0, double y1, double bump, double phase)
{
    QPainterPath path;
    path.moveTo(0, y0 * h);
    // For y0 0.62, y1 0.58 and bump 0.10, the control points sit at 0.52h and 0.68h. The edge
    // first rises, then dips, then ends at 0.58h. phase shifts both controls sideways.
    path.cubicTo(w * (0.25 + phase), (y0 - bump) * h, w * (0.55 + phase), (y1 + bump) * h, w, y1 * h);
    // The path is closed along the bottom, so filling it covers everything below the edge.
    path.lineTo(w, h);
    path.lineTo(0, h);
    path.closeSubpath();
    return path;
}

void paintDay(QPainter &p, double w, double h)
{
    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(0x7c, 0xc8, 0xf8));
    sky.setColorAt(1, QColor(0xe4, 0xf6, 0xff));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // The sun is sized from the smaller side. The faint halo has radius 0.72 times sun and the
    // disc has radius half of it.
    const double sun = std::min(w, h) * 0.16;
    const QPointF centre(w * 0.88, h * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xec, 0x8c, 90));
    p.drawEllipse(centre, sun * 0.72, sun * 0.72);
    p.setBrush(QColor(0xff, 0xd4, 0x3b));
    p.drawEllipse(centre, sun / 2, sun / 2);

    p.setBrush(QColor(255, 255, 255, 230));
    // Each tuple gives a cloud's centre as fractions of the area and its relative size.
    for (const auto &[x, y, size] : {std::tuple{0.12, 0.12, 1.0}, std::tuple{0.52, 0.08, 0.8}, std::tuple{0.70, 0.24, 0.6}}) {
        const double s = std::min(w, h) * 0.09 * size;
        const QPointF at(w * x, h * y);
        // Each cloud is three overlapping ellipses: a wide middle and two smaller sides.
        p.drawEllipse(at, s * 1.3, s * 0.7);
        p.drawEllipse(at + QPointF(-s * 0.9, s * 0.2), s * 0.8, s * 0.55);
        p.drawEllipse(at + QPointF(s * 0.9, s * 0.25), s * 0.75, s * 0.5);
    }

    p.setBrush(QColor(0xb5, 0xe3, 0xa6));
    p.drawPath(hill(w, h, 0.62, 0.58, 0.10, 0.0));
    p.setBrush(QColor(0x8f, 0xd1, 0x7e));
    p.drawPath(hill(w, h, 0.74, 0.70, 0.09, 0.1));
    p.setBrush(QColor(0x63, 0xb9, 0x5b));
    p.drawPath(hill(w, h, 0.88, 0.85, 0.07, -0.05));
}

void paintNight(QPainter &p, double w, double h)
{
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x05, 0x08, 0x1c));
    sky.setColorAt(1, QColor(0x14, 0x1f, 0x45));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // Stars in fixed places, small enough not to be taken for letters.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // A low-discrepancy sequence: spread evenly, without rows or clumps.
        const double x = w * std::fmod(i * 0.7548776662 + 0.05, 1.0);
        // Stars are kept in the top 80 percent, above most of the night hills that start near
        // 0.86h.
        const double y = h * 0.8 * std::fmod(i * 0.5698402910 + 0.02, 1.0);
        // Radii cycle through 0.8, 1.3 and 1.8, and alpha through 90, 130, 170 and 210.
        const double r = 0.8 + (i % 3) * 0.5;
        p.setBrush(QColor(255, 249, 219, 90 + (i % 4) * 40));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.setBrush(QColor(0x1d, 0x2b, 0x64));
    p.drawPath(hill(w, h, 0.90, 0.86, 0.06, 0.0));
    p.setBrush(QColor(0x17, 0x22, 0x4f));
    p.drawPath(hill(w, h, 0.95, 0.93, 0.04, 0.15));
}

} // namespace

void PaintedScene::paint(QPainter &painter, const QRect &area)
{
    // An empty area draws nothing and never makes a zero-sized pixmap.
    if (area.isEmpty())
        return;
    // The cache depends only on size, since the look is fixed at construction.
    if (cache_.size() != area.size()) {
        cache_ = QPixmap(area.size());
        QPainter p(&cache_);
        p.setRenderHint(QPainter::Antialiasing);
        if (look_ == Look::Day)
            paintDay(p, area.width(), area.height());
        else
            paintNight(p, area.width(), area.height());
    }
    // The whole cached pixmap is drawn from the area's corner, and the painter's clip limits what
    // is actually touched.
    painter.drawPixmap(area.topLeft(), cache_);
}
