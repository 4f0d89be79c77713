#pragma once

#include <QAccessible>

#include <functional>

namespace brevalt {

// Whether an assistive technology listens, and word of every change. Qt tells each change of
// QAccessible::isActive() to its activation observers; this one keeps the last word and
// passes it on. Tests turn it with QAccessible::setActive(), which tells the observers too.
class AccessibilityWatch : public QAccessible::ActivationObserver {
  public:
    explicit AccessibilityWatch(std::function<void(bool active)> changed);
    ~AccessibilityWatch() override;
    AccessibilityWatch(const AccessibilityWatch&) = delete;
    AccessibilityWatch& operator=(const AccessibilityWatch&) = delete;

    bool active() const { return active_; }

    void accessibilityActiveChanged(bool active) override;

  private:
    std::function<void(bool)> changed_;
    bool active_;
};

} // namespace brevalt
