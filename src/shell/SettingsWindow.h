#pragma once

#include "windows/AppWindow.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The settings window: start in full screen, remember the character
// position, and two tips. Long-lived; the main menu stays behind it.
class SettingsWindow : public AppWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmset";
    explicit SettingsWindow(Services &services);

    static constexpr QSize DesignClient{631, 386};

    QLabel *lblSettings;
    QCheckBox *CheckBox1;  // start in full screen
    QCheckBox *CheckBox2;  // flicker-free mode, kept hidden
    QCheckBox *CheckBox3;  // remember the character position
    QLabel *lblTips;
    QLabel *lblTip1;
    QLabel *lblTip2;
    QPushButton *btnSave;  // "保存并退出"
    QPushButton *btnExit;  // "直接退出", the default button

    void btnSaveClick();
    void btnExitClick() { closeWindow(); }

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void centreOnScreen();

    // RemChinese as read when the window was shown.
    int remChineseShown_ = 0;
};
