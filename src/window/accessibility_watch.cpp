/*
 * Registers itself as a Qt activation observer for its whole lifetime, keeps each reported state
 * and passes it to the callback.
 */
#include "accessibility_watch.h"

namespace brevalt {

AccessibilityWatch::AccessibilityWatch(std::function<void(bool active)> changed)
    : changed_(std::move(changed)), active_(QAccessible::isActive()) {
    QAccessible::installActivationObserver(this);
}

AccessibilityWatch::~AccessibilityWatch() {
    QAccessible::removeActivationObserver(this);
}

void AccessibilityWatch::accessibilityActiveChanged(bool active) {
    active_ = active;
    changed_(active);
}

} // namespace brevalt
