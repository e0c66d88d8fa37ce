#pragma once

#include "windows/AppWindow.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Wrong-word statistics: a table of the English words the child got wrong
// in matching seats, how often each, and a speaker to hear it. It only shows
// the record; a tap on a row speaks its word. Long-lived, on top of the game.
class WrongWordsWindow : public AppWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmcuoci";
    explicit WrongWordsWindow(Services &services);

    // Rebuilds the table from the record.
    void refresh();
    void lvListClick(QTreeWidgetItem *row);

    QTreeWidget *lvList;
    QLabel *lblEmpty;
    QPushButton *btnClose;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent *event) override;
};
