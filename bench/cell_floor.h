#pragma once

// The least a page could cost to paint: one widget of the page's size that paints every cell
// of the page, fill, bevel and caption, in a single paint event, with no widget and no event
// per cell, and a change repaints only the rectangle its cells cover. The page's text and time
// boxes, which stay the standard widgets they are, stand on it as plain QLineEdit and QSpinBox.
// A page's refresh is measured against it.

#include "controls/panel.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QLineEdit;
class QSpinBox;

namespace brevalt {

// What one cell shows, and where on its page.
struct FloorCell {
    using Bevel = Panel::Bevel;
    QRect area;
    QColor colour;
    Bevel outer = Bevel::Raised;
    Bevel inner = Bevel::None;
    int bevelWidth = 1;
    int borderWidth = 0; // in the fill colour, between the outer and the inner bevel
    QString caption;     // centred inside the bevels
    QColor captionColour;
};

// Everything a floor shows in one state.
struct FloorLook {
    std::vector<FloorCell> cells;
    QRect cellsArea;            // the cells' bounding rectangle, which a change repaints
    std::vector<QString> texts; // the text boxes', in the order the floor holds them
    std::vector<int> values;    // the time boxes', likewise
};

// The look of `cells` with no boxes.
FloorLook LookOfCells(std::vector<FloorCell> cells);

class CellFloor : public QWidget {
  public:
    struct TimeBox {
        QRect area;
        int maximum = 0;
    };

    // A floor of `size` holding text boxes and time boxes at the places given.
    CellFloor(QSize size, const std::vector<QRect>& textBoxes,
              const std::vector<TimeBox>& timeBoxes);

    // Shows `look`, which must outlive its painting: the boxes are set as the window sets its
    // own, and the cells are repainted.
    void setLook(const FloorLook& look);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const FloorLook* look_ = nullptr;
    std::vector<QLineEdit*> textBoxes_;
    std::vector<QSpinBox*> timeBoxes_;
};

} // namespace brevalt
