/*
 * A dimmed window that disables its own input, sized to match either the screen or the main
 * window's client area.
 */
#include "windows/DirectoryBackdrop.h"

#include "windows/AppState.h"
#include "platform/Screen.h"

DirectoryBackdrop::DirectoryBackdrop(Services &services) : AppWindow(services, DirectoryBackdrop::InterfaceName)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint);
    setBlackBackground();
    setEnabled(false);
    // About 59% opaque.
    setWindowOpacity(150 / 255.0);
}

void DirectoryBackdrop::showOver(const QWidget &opener)
{
    showWindow();
    const AppState &state = services.state;
    if (state.FullScreenOn == 1) {
        // Changing window flags hides a Qt window, so show() is called again after each change.
        setWindowFlag(Qt::FramelessWindowHint, true);
        setGeometry(QRect(QPoint(0, 0), services.screen.size()));
        setWindowState(Qt::WindowMaximized);
        show();
        return;
    }
    setWindowFlag(Qt::FramelessWindowHint, false);
    show();
    resize(state.MainClientWidth, state.MainClientHeight);
    // In windowed mode it takes the saved main client size at the opener's position.
    move(opener.pos());
}
