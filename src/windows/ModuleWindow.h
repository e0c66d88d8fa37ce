#pragma once

#include "windows/AppWindow.h"
#include "media/Movie.h"

#include <QHash>
#include <functional>

// A window whose background movie, Flashbg, fills the client area. Its
// movie's commands go through one table (command text -> handler); unknown
// commands are ignored.
class ModuleWindow : public AppWindow {
    Q_OBJECT
public:
    ModuleWindow(Services &services, const QString &className, const QString &caption, QSize designClient);

    Movie *Flashbg = nullptr;

    // The command as the movie sends it; public so that tests and the
    // automation mode can deliver one.
    virtual void FlashbgFSCommand(const QString &command, const QString &args);

protected:
    using Handler = std::function<void(const QString &args)>;
    // Fills commands_; called once from the constructor of each window.
    void setCommands(QHash<QString, Handler> commands) { commands_ = std::move(commands); }
    void addCommand(const QString &command, Handler handler) { commands_.insert(command, std::move(handler)); }
    // Commands are compared after lowering their case.
    void setCommandsCaseInsensitive(bool insensitive) { caseInsensitive_ = insensitive; }

    // The shown-window conventions: screen mode, double buffering, focus.
    void applyShowConventions();
    // Shows a child and slides this window away 20 ms later.
    void openChild(AppWindow *child);
    // A fresh background movie control in place of the one there, filling
    // the window, its commands going to the window's table. The old one
    // goes once the command that led here has returned.
    void replaceBackgroundMovie();

    void resizeEvent(QResizeEvent *event) override;

private:
    void makeBackgroundMovie();

    QHash<QString, Handler> commands_;
    bool caseInsensitive_ = false;
};
