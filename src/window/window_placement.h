#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace brevalt {

// Where the window opens when it fits the screen.
inline constexpr QPoint kStoredWindowPosition{1101, 511};

// The stored position when a window of `size` fits there within `available`; otherwise
// moved the least that makes it fit, or centred on an axis where it cannot fit at all.
QPoint FitWindowPosition(QPoint stored, QSize size, QRect available);

// Moves the window to the stored position, fitted to the screen that position is on (or
// the primary screen when it is on none).
void PlaceWindow(QWidget& window);

} // namespace brevalt
