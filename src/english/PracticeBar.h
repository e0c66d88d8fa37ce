#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar along the bottom of the letters practice windows: grey, with the
// status line in yellow across it and round yellow buttons that carry a
// picture, so that a child who cannot read knows "back" by its arrow.
class PracticeBar : public QFrame {
    Q_OBJECT
public:
    // dottedTop: a dotted red line along the top edge.
    PracticeBar(const QString &name, bool dottedTop, QWidget *window);

    QLabel *lblstate;

    QPushButton *addButton(const QString &name, const QString &text, const QString &emoji);
    // Along the bottom of its window, `height` high; the status line across
    // the whole bar.
    void placeInWindow(int height);
};
