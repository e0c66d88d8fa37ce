#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
struct AppState;
class Screen;

// The design frame that windows and movies are laid out in.
inline constexpr int DesignWidth = 854;
inline constexpr int DesignHeight = 480;

inline const QString FullScreenMode = QStringLiteral("FullScreen");
inline const QString WindowedMode = QStringLiteral("NotFullScreen");

// Design-frame bounds on the screen (full screen) or in the window (windowed,
// scaled by scaleHeight / 480). Whole-number arithmetic, truncating.
QRect designFrameBounds(const QRect &design, const QString &screenMode, QSize screen, int scaleHeight);

// Top-left of a window frame of the given size placed in windowed mode:
// centred, 8 pixels above the middle.
QPoint windowedFramePosition(QSize screen, QSize frameSize);

// Windowed client size: the frame takes four fifths of the screen height and
// the client keeps the aspect designWidth : 480.
QSize windowedClientSize(int screenHeight, int frameExtraHeight, int designWidth);

// Left of a window moved off-screen by its opener, and of one brought back:
// the same formula, applied twice, returns the window to its place.
inline int offScreenLeft(int left, int width)
{
    return -width - left;
}

// Gives the window the geometry of the current screen mode.
void ApplyScreenMode(QWidget &window, const AppState &state, const Screen &screen);

// Sets a control's bounds from design-frame values.
void PlaceInDesignFrame(QWidget &control, int left, int top, int width, int height, const AppState &state,
                        const Screen &screen);

// A combo box or list of a movie window: placed like PlaceInDesignFrame,
// but 2 pixels further right in full screen on a screen at least as wide
// as 16:10.
void PlaceControlInDesignFrame(QWidget &control, const QRect &design, const AppState &state, const Screen &screen);

// A control's font scaled with the screen: the design size in pixels
// times ScaleHeight div 480, plus 1, in every mode.
void ScaleControlFont(QWidget &control, int designPixels, const AppState &state);

// What the window frame adds to the client size (title bar and borders).
QSize frameExtra(const QWidget &window);
