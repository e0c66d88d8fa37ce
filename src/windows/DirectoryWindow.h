#pragma once

#include "windows/ModuleWindow.h"

#include <QPointer>

class DirectoryBackdrop;

// The directory: the items of a lesson catalogue over the lesson window, so
// that the child can jump to any of them.
class DirectoryWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmmulu";
    explicit DirectoryWindow(Services &services);

    // Closed together with the directory.
    QPointer<AppWindow> backdrop;

    // The class of the window that receives the index chosen under a title.
    static QString receiverFor(const QString &directoryTitle);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void placeInsideBackdrop();
    void sendIndex();
};

// The lesson windows' "btnmulu": the backdrop over caller, then the directory
// of the catalogue named title. pictures: the items are picture-learning ones.
void openDirectory(Services &services, AppWindow &caller, const QString &title, bool pictures);
