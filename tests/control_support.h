#pragma once

// For the tests of one control at a time: shown in a window of its own that is really
// active, so that focus changes are real, and driven by real mouse and key events.

#include "test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace brevalt::testing {

// Shows `window` and makes it the active window, so that focus changes are real.
inline bool ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Types `text` as one key press carrying it, the way an input method delivers characters
// that QTest::keyClicks cannot.
inline void TypeText(QWidget* widget, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace brevalt::testing
