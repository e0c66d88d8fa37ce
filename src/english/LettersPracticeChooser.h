/*
 * Declares the chooser window. Its buttons open the keyboard practice or the listening game by
 * class name through openExercise, or close the chooser. DesignClient and BarHeight are the design
 * sizes its layout scales from.
 */
#pragma once

#include "windows/AppWindow.h"
#include "english/PaintedScene.h"

class PracticeBar;
class QLabel;
class QPushButton;

// The letters practice chooser: typing practice, the listening game, or
// back to the letters menu. The menu makes a new one each time.
class LettersPracticeChooser : public AppWindow {
    Q_OBJECT
public:
    // The same name LetterListeningWindow looks up to take this window's place and width.
    static constexpr char InterfaceName[] = "TfrmABCChoise";
    explicit LettersPracticeChooser(Services &services);

    // The height layOutButtons divides by when it scales the buttons.
    static constexpr QSize DesignClient{770, 485};
    static constexpr int BarHeight = 57;

    QPushButton *btn_keyboard;
    QPushButton *btn_listen;
    QPushButton *btn_close;
    PracticeBar *pnlbottom;
    QLabel *lblstate;

    void btn_keyboardClick() { openExercise(QStringLiteral("TfrmABCKeyboard")); }
    // Matches LetterListeningWindow::InterfaceName, so this button opens the listening game.
    void btn_listenClick() { openExercise(QStringLiteral("Tfrmabcgame")); }
    void btn_closeClick() { closeWindow(); }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openExercise(const QString &className);
    void layOutButtons();

    PaintedScene scene_{PaintedScene::Look::Day};
};
