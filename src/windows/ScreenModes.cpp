/*
 * Turns design-frame coordinates (854×480) into window or screen pixels and gives windows the
 * geometry of the windowed or full-screen mode.
 */
#include "windows/ScreenModes.h"

#include "windows/AppState.h"
#include "platform/Screen.h"

#include <QFont>
#include <QWidget>

QRect designFrameBounds(const QRect &design, const QString &screenMode, QSize screen, int scaleHeight)
{
    const int left = design.x(), top = design.y(), width = design.width(), height = design.height();
    if (screenMode == WindowedMode) {
        // Windowed: every value scales by scaleHeight/480; with 600, a left of 100 becomes 125.
        auto scale = [scaleHeight](int value) { return value * scaleHeight / DesignHeight; };
        return {scale(left), scale(top), scale(width), scale(height)};
    }
    const int W = screen.width(), H = screen.height();
    // Compares aspect ratios without division: 1280×1024 gives 12800 < 16384, so the width fits;
    // 2560×1080 does not, so the height fits.
    if (W * 10 < H * 16) {
        // Narrower than 16:10: fit the width, centre vertically.
        auto scale = [W](int value) { return value * W / DesignWidth; };
        // 1280×1024: the frame is 1280*480/854 = 719 high, so it starts (1024-719)/2 = 152 down.
        return {scale(left), (H - W * DesignHeight / DesignWidth) / 2 + scale(top), scale(width), scale(height)};
    }
    auto scale = [H](int value) { return value * H / DesignHeight; };
    // 2560×1080: the frame is 1080*854/480 = 1921 wide, starting (2560-1921)/2 = 319 across.
    return {(W - H * DesignWidth / DesignHeight) / 2 + scale(left), scale(top), scale(width), scale(height)};
}

QPoint windowedFramePosition(QSize screen, QSize frameSize)
{
    return {(screen.width() - frameSize.width()) / 2, (screen.height() - frameSize.height()) / 2 - 8};
}

QSize windowedClientSize(int screenHeight, int frameExtraHeight, int designWidth)
{
    // Screen height 1080, frame extra 30: client 864-30 = 834 high and 834*854/480 = 1483 wide.
    const int clientHeight = screenHeight * 4 / 5 - frameExtraHeight;
    return {clientHeight * designWidth / DesignHeight, clientHeight};
}

QSize frameExtra(const QWidget &window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

namespace {

void setFrameless(QWidget &window, bool frameless)
{
    // Unchanged flags return at once, with no hide and show.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint) == frameless)
        return;
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::FramelessWindowHint, frameless);  // hides the window
    if (visible)
        window.show();
}

} // namespace

void ApplyScreenMode(QWidget &window, const AppState &state, const Screen &screen)
{
    window.unsetCursor();
    // Other mode strings leave the geometry alone; the cursor is reset in every mode.
    if (state.ScreenMode == WindowedMode) {
        setFrameless(window, false);
        window.setWindowState(Qt::WindowNoState);
        window.resize(state.SavedClientWidth, state.SavedClientHeight);
        // The window's frame, not its client, is centred.
        window.move(windowedFramePosition(screen.size(), window.size() + frameExtra(window)));
    } else if (state.ScreenMode == FullScreenMode) {
        setFrameless(window, true);
        window.setWindowState(Qt::WindowNoState);
        window.setGeometry(QRect(QPoint(0, 0), screen.size()));
    }
}

void PlaceInDesignFrame(QWidget &control, int left, int top, int width, int height, const AppState &state,
                        const Screen &screen)
{
    control.setGeometry(designFrameBounds({left, top, width, height}, state.ScreenMode, screen.size(),
                                          int(state.ScaleHeight)));
}

void PlaceControlInDesignFrame(QWidget &control, const QRect &design, const AppState &state, const Screen &screen)
{
    QRect bounds = designFrameBounds(design, state.ScreenMode, screen.size(), int(state.ScaleHeight));
    const QSize size = screen.size();
    // The same test as the height-fit branch of designFrameBounds.
    if (state.ScreenMode == FullScreenMode && size.width() * 10 >= size.height() * 16)
        bounds.translate(2, 0);
    control.setGeometry(bounds);
}

void ScaleControlFont(QWidget &control, int designPixels, const AppState &state)
{
    QFont font = control.font();
    // ScaleHeight 600, design 16: 16*600/480 + 1 = 21 pixels.
    font.setPixelSize(designPixels * int(state.ScaleHeight) / 480 + 1);
    control.setFont(font);
}
