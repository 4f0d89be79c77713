#include "controls/scroll_bar.h"

#include <QStyleOptionSlider>

namespace brevalt {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);
    // Reachable by Tab, and a click on it takes the focus like any other control.
    setFocusPolicy(Qt::StrongFocus);
}

QRect ScrollBar::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void ScrollBar::sliderChange(SliderChange change) {
    if (change != SliderValueChange || !paintedThumb_) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The style draws the thumb's edge a line beyond its rectangle; one more is kept for
    // styles that reach further.
    const QMargins edge(0, 2, 0, 2);
    update(QRegion(paintedThumb_->marginsAdded(edge)).united(ThumbRect().marginsAdded(edge)));
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    paintedThumb_ = ThumbRect();
}

} // namespace brevalt
