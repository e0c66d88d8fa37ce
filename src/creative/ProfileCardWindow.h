#pragma once

#include "windows/ModuleWindow.h"

// The profile card: the child's picture (a sticker or one of three pictures
// of her own), her name, age and what she likes. Saved to Set.ini in one
// step and shown on the main menu at once. A save that does not reach the
// disk keeps the card open with everything she typed, and says so.
class ProfileCardWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmdtt";
    explicit ProfileCardWindow(Services &services);

    // The picture the child picked on the card since it was shown.
    QString chosenPicture() const { return chosen_; }

protected:
    void FormShow() override;

private:
    void sendProfile();
    void pickOwnPicture(int n);
    void save(const QString &card);
    void showOnMainMenu();

    QString chosen_;
};
