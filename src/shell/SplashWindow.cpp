/*
 * Builds the start-up window: a movie fills the client area and a progress bar of fixed height
 * sits along the bottom. Showing it sizes and places it for the saved screen mode, then loads and
 * plays the movie. Each resize lays out both children again.
 */
#include "shell/SplashWindow.h"

#include "windows/ScreenModes.h"
#include "settings/SettingsKeys.h"
#include "platform/DataFolder.h"
#include "platform/Screen.h"
#include "media/Movie.h"

#include <QProgressBar>

namespace {
constexpr int BarHeight = 23;
// The default client size before placement; its width is also what windowedClientSize gets for a
// windowed start.
constexpr QSize DesignClient(768, 480);
}

SplashWindow::SplashWindow(Services &services) : AppWindow(services, SplashWindow::InterfaceName)
{
    setWindowTitle(QStringLiteral("欢迎使用本软件"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint);
    setBlackBackground();
    resize(DesignClient);
    movie_ = services.movies.create(this);
    movie_->setObjectName(QStringLiteral("Flashbg"));
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setValue(1);
    bar_->setTextVisible(false);
}

void SplashWindow::setProgress(int percent)
{
    bar_->setValue(percent);
    bar_->repaint();
}

int SplashWindow::progress() const
{
    return bar_->value();
}

void SplashWindow::FormShow()
{
    // Placement comes first, so the resize events have already given the movie its final geometry
    // when it is loaded.
    placeForScreenMode();
    movie_->PutMovie(services.data.resolve(QStringLiteral("Data\\systxt\\ST.txt")));
    movie_->Play();
    repaint();
}

// The settings are read here directly: the main window does not exist yet.
void SplashWindow::placeForScreenMode()
{
    const bool fullScreen = readSetting(services.settings, Setting::FullScreen);
    const QSize screen = services.screen.size();
    if (fullScreen) {
        // The frameless flag is set before show(), because changing window flags hides a visible
        // widget. The geometry then covers the whole screen.
        setWindowFlag(Qt::FramelessWindowHint, true);
        show();
        setGeometry(QRect(QPoint(0, 0), screen));
        return;
    }
    // Windowed: the client size comes from the screen height and the frame's extra height, and the
    // position from the whole frame size, client plus frame.
    const QSize client = windowedClientSize(screen.height(), frameExtra(*this).height(), DesignClient.width());
    resize(client);
    move(windowedFramePosition(screen, client + frameExtra(*this)));
}

void SplashWindow::resizeEvent(QResizeEvent *event)
{
    AppWindow::resizeEvent(event);
    // For example, a 768×480 window gives the movie 768×457, and the bar starts at y 457 with
    // height 23.
    movie_->setGeometry(0, 0, width(), height() - BarHeight);
    bar_->setGeometry(0, height() - BarHeight, width(), BarHeight);
}
