#pragma once

#include "windows/AppWindow.h"

class QLabel;
class QPushButton;

// The wrong-answer popup: a friendly picture that names the right answer.
class WrongAnswerPopup : public AppWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrminfo";
    explicit WrongAnswerPopup(Services &services);

    // Shows the right answer modally; returns when the child has closed it.
    void showAnswer(const QString &answer);

    QLabel *lblkey;
    QPushButton *button5;
};
