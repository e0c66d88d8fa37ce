#pragma once

#include "windows/AppWindow.h"

class Movie;
class QProgressBar;

// The start-up window: a movie and a progress bar along the bottom.
class SplashWindow : public AppWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmsplash";
    explicit SplashWindow(Services &services);

    // Sets the bar and paints it at once: start-up blocks the event loop.
    void setProgress(int percent);
    int progress() const;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeForScreenMode();

    Movie *movie_;
    QProgressBar *bar_;
};
