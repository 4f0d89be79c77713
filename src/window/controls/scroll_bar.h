#pragma once

#include <QScrollBar>

#include <optional>

namespace brevalt {

// A vertical scroll bar in which every way of moving it (arrow buttons, arrow keys, a click
// in the trough) moves it by one, and whose valueChanged comes with every change of
// position while the thumb is dragged too.
//
// A change of position repaints the thumb where it was and where it is, not the whole bar: the
// rest of the bar looks the same at every position, and its gradients cost more to paint than
// the grid the bar scrolls.
class ScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    explicit ScrollBar(QWidget* parent = nullptr);

  protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect ThumbRect() const;

    std::optional<QRect> paintedThumb_; // where the last paint put the thumb
};

} // namespace brevalt
