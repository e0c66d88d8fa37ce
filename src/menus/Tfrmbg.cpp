/*
 * Builds the dark backdrop, which takes no input and is partly transparent. showOver sizes it
 * either to the whole screen or to the main client area at the opener's position.
 */
#include "menus/Tfrmbg.h"

#include "app/AppState.h"
#include "platform/Screen.h"

Tfrmbg::Tfrmbg(Services &services) : AppWindow(services, QStringLiteral("Tfrmbg"))
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint);
    setBlackBackground();
    setEnabled(false);
    // 150 / 255 gives about 59 percent opacity.
    setWindowOpacity(150 / 255.0);
}

void Tfrmbg::showOver(const QWidget &opener)
{
    showWindow();
    const AppState &state = services.state;
    // The backdrop goes full screen only when FullScreenOn is exactly 1; any other value takes the
    // windowed path.
    if (state.FullScreenOn == 1) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        setGeometry(QRect(QPoint(0, 0), services.screen.size()));
        setWindowState(Qt::WindowMaximized);
        show();
        return;
    }
    setWindowFlag(Qt::FramelessWindowHint, false);
    show();
    resize(state.MainClientWidth, state.MainClientHeight);
    move(opener.pos());
}
