/*
 * A frameless lesson list with a fixed row height. A private delegate paints each row in
 * alternating colours with one line of text, left-aligned and vertically centred. The constructor
 * sets font, colours and width and leaves the list hidden; placeAt later sets position and height
 * while keeping that width.
 */
#include "windows/LessonList.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class LessonRowDelegate : public QStyledItemDelegate {
public:
    LessonRowDelegate(int itemHeight, QObject *parent) : QStyledItemDelegate(parent), itemHeight_(itemHeight) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Each row is exactly itemHeight tall, whatever its text, which matches
        // setUniformItemSizes.
        return {option.rect.width(), itemHeight_};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect row = option.rect;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // Selection overrides the stripes. Rows 0, 2, 4 take the even colour and rows 1, 3 the odd
        // one.
        const QColor fill = selected ? option.palette.color(QPalette::Highlight)
                                     : (index.row() % 2 ? LessonList::oddRowColour() : LessonList::evenRowColour());
        painter->save();
        painter->fillRect(row, fill);
        // Clipping keeps long text inside its own row.
        painter->setClipRect(row);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        const QFontMetrics metrics(option.font);
        // With itemHeight 40 and a font line height of 22, the text band starts 9 px below the row
        // top.
        const int y = row.top() + (itemHeight_ - metrics.height()) / 2;  // the height of "高"
        // A 10 px left inset; longer text is cut at the row's right edge.
        painter->drawText(QRect(row.left() + 10, y, row.width() - 10, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
        painter->restore();
    }

private:
    int itemHeight_;
};

} // namespace

LessonList::LessonList(QWidget *parent, int width, int itemHeight, int fontPixels)
    : QListWidget(parent), itemHeight_(itemHeight)
{
    setObjectName(QStringLiteral("lbList"));
    setItemDelegate(new LessonRowDelegate(itemHeight, this));
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont font(QStringList{QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(fontPixels);
    setFont(font);
    QPalette colours = palette();
    // The empty area below the last row matches the even-row colour.
    colours.setColor(QPalette::Base, evenRowColour());
    // The text keeps the system's button-face grey, selected or not.
    colours.setColor(QPalette::Text, QApplication::palette().color(QPalette::Button));
    // With HighlightedText set to the same grey, the text colour does not change when a row is
    // selected.
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);
    // Only the width is set here, and the current height is kept.
    resize(width, height());
    hide();
}

void LessonList::placeAt(int left, int top, int height)
{
    // The reverse of the constructor: the width set there is kept, and only position and height
    // change.
    setGeometry(left, top, width(), height);
}
