#include "controls/scroll_bar.h"

namespace brevalt {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);
    // Reachable by Tab, and a click on it takes the focus like any other control.
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace brevalt
