#pragma once

#include <QScrollBar>

namespace brevalt {

// A vertical scroll bar from 0 to Max() in which every way of moving it (arrow
// buttons, arrow keys, a click in the trough) moves it by one, and whose Change
// comes with every change of position, by the user or by code.
class ScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    explicit ScrollBar(QWidget* parent = nullptr);

    int Max() const { return maximum(); }
    // Pulls the position down to the new maximum when it lies above it.
    void setMax(int max);
    int Position() const { return value(); }
    void setPosition(int position);

  signals:
    void Change(brevalt::ScrollBar* sender);
};

} // namespace brevalt
