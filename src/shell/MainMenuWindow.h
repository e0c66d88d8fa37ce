#pragma once

#include "windows/ModuleWindow.h"

// The main menu: reads the profile and settings, sets the screen mode, plays
// the background music and opens the sections.
class MainMenuWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "TfrmMain";
    explicit MainMenuWindow(Services &services);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void readProfile();
    void readScreenSettings();
    void takeWindowedSize(int designWidth);
    void sendProfileToMovie();
    void checkSoundLibrary();
    void startBackgroundMusic();

    void switchScreenMode(bool fullScreen);
    void showLongLived(const QString &className);
    void showNew(const QString &className, const QString &hint = QString());
    void openWebPage();
    void musicOff();
    void stopMusicChannel();
    void musicOn();
};
