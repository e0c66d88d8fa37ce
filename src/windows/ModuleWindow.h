#pragma once

#include "windows/AppWindow.h"
#include "media/Movie.h"

#include <QHash>
#include <functional>

// When a module window loads its background movie.
enum class MovieLoading { WhenMade, WhenShown };

// What a module window declares about itself; ModuleWindow does the rest of
// its life around the window's own FormCreate, FormShow and FormClose.
struct WindowSetup {
    QString className;  // the interface name
    QString caption;
    QSize designClient;
    QString movie;  // its background movie in Data; empty: the window loads its own, if any
    MovieLoading loading = MovieLoading::WhenMade;
    QString exitCommand;            // the movie's command that closes the window; empty: none
    QString returnTo;               // brought back on close, unless an opener hid itself for this window
    bool pausesMusic = false;       // the background music pauses while the window shows
    bool stopsVoice = false;        // the voice stops when the window closes
    bool followsScreenMode = true;  // each show applies the screen mode (the directory places itself)
    bool titleBar = false;          // a title bar with minimise and close buttons, as games and menus have
};

// A window whose background movie, Flashbg, fills the client area. Its
// movie's commands go through one table (command text -> handler); unknown
// commands are ignored.
//
// Made: the movie is loaded (WhenMade), then FormCreate. Shown by the
// program: the movie is loaded (WhenShown), the screen mode applied, the
// music paused, then FormShow. Closed: FormClose, then the voice stopped,
// the music resumed and the window it came from brought back.
class ModuleWindow : public AppWindow {
    Q_OBJECT
public:
    ModuleWindow(Services &services, WindowSetup setup);

    Movie *Flashbg = nullptr;

    // The command as the movie sends it; public so that tests and the
    // automation mode can deliver one.
    virtual void FlashbgFSCommand(const QString &command, const QString &args);

protected:
    using Handler = std::function<void(const QString &args)>;
    // Fills the table; called once from the constructor of each window. The
    // set-up's exit command closes the window unless the table says otherwise.
    void setCommands(QHash<QString, Handler> commands) { commands_ = std::move(commands); }
    void addCommand(const QString &command, Handler handler) { commands_.insert(command, std::move(handler)); }
    // Commands are compared after lowering their case.
    void setCommandsCaseInsensitive(bool insensitive) { caseInsensitive_ = insensitive; }

    // The shown-window conventions: screen mode, double buffering, focus.
    void applyShowConventions();
    // Loads the background movie of the set-up.
    void loadBackgroundMovie();
    // Loads the empty movie into a movie control: whatever it played stops.
    void stopMovie(Movie &movie);
    // Shows a child and slides this window away 20 ms later.
    void openChild(AppWindow *child);
    // A fresh background movie control in place of the one there, filling
    // the window, its commands going to the window's table. The old one
    // goes once the command that led here has returned.
    void replaceBackgroundMovie();
    // On close: the window the child comes back to.
    virtual void returnToMenu();

    const WindowSetup &windowSetup() const { return setup_; }

    void whenCreated() override;
    void whenShown() override;
    void whenClosing(CloseAction &action) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeBackgroundMovie();

    WindowSetup setup_;
    QHash<QString, Handler> commands_;
    bool caseInsensitive_ = false;
};
