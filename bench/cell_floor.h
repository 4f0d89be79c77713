#pragma once

// The least a page's cells could cost to paint: one plain widget of the page's size that
// paints every cell of the page, fill and bevel, in a single paint event, with no widget and
// no event per cell. The refresh is measured against it.

#include "controls/panel.h"

#include <QWidget>

#include <vector>

namespace brevalt {

class CellFloor : public QWidget {
  public:
    // What one panel shows, fill and bevel, and where on its page.
    struct Cell {
        QRect area;
        QColor colour;
        Panel::Bevel outer = Panel::Bevel::None;
        Panel::Bevel inner = Panel::Bevel::None;
        int bevelWidth = 1;
        int borderWidth = 0;
    };

    // Every cell on `page` as it shows now: the panels that hold no other control, in the
    // order they were made, which is the order they stack in.
    static std::vector<Cell> CellsOf(const QWidget* page);

    // The cells painted from now on; `cells` must outlive their painting.
    void setCells(const std::vector<Cell>* cells) { cells_ = cells; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const std::vector<Cell>* cells_ = nullptr;
};

} // namespace brevalt
