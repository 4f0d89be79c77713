#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brevalt {

namespace {

int FitAxis(int stored, int size, int first, int available) {
    if (size > available)
        return first + (available - size) / 2;
    return std::clamp(stored, first, first + available - size);
}

// Title bar and borders are not known before the window is first shown; this is what a
// usual desktop frame adds, so the whole frame fits, not only the client area.
constexpr QSize kFrameAllowance{16, 39};

} // namespace

QPoint FitWindowPosition(QPoint stored, QSize size, QRect available) {
    return {FitAxis(stored.x(), size.width(), available.left(), available.width()),
            FitAxis(stored.y(), size.height(), available.top(), available.height())};
}

void PlaceWindow(QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(kStoredWindowPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.move(kStoredWindowPosition);
        return;
    }
    window.move(FitWindowPosition(kStoredWindowPosition, window.size() + kFrameAllowance,
                                  screen->availableGeometry()));
}

} // namespace brevalt
