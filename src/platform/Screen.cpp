#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

// Reports the primary screen's full geometry, or 1280x800 when there is none.
QSize PrimaryScreen::size() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1280, 800);
}
