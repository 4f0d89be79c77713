#pragma once

#include <QScrollBar>

namespace brevalt {

// A vertical scroll bar in which every way of moving it (arrow buttons, arrow keys, a click
// in the trough) moves it by one, and whose valueChanged comes with every change of
// position while the thumb is dragged too.
class ScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    explicit ScrollBar(QWidget* parent = nullptr);
};

} // namespace brevalt
