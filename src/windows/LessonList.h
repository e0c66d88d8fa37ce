#pragma once

#include <QListWidget>

// The lesson list of lesson windows (lbList): an owner-drawn list on grey
// rows of alternating shade, that slides in at the window's left edge.
// Rows are itemHeight pixels high, text 10 pixels in and centred by the
// height of "高"; the selected row is drawn on the highlight colour.
class LessonList : public QListWidget {
    Q_OBJECT
public:
    LessonList(QWidget *parent, int width, int itemHeight, int fontPixels);

    // Left, top and the main window's client height; hidden until the
    // pointer reaches the window's left edge.
    void placeAt(int left, int top, int height);

    static QColor evenRowColour() { return QColor(95, 95, 95); }
    static QColor oddRowColour() { return QColor(117, 117, 117); }

private:
    int itemHeight_;
};
