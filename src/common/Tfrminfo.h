#pragma once

#include "app/AppWindow.h"

class QLabel;
class QPushButton;

// The wrong-answer popup: a friendly picture that names the right answer.
class Tfrminfo : public AppWindow {
    Q_OBJECT
public:
    explicit Tfrminfo(Services &services);

    // Shows the right answer modally; returns when the child has closed it.
    void showAnswer(const QString &answer);

    QLabel *lblkey;
    QPushButton *button5;
};
