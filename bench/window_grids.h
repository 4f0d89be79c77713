#pragma once

// The window's grids as a user meets them: where each shows its cells, found from what stands at
// a point of the window and checked against what the window shows there, and a mouse button
// held on the window at its points. Nothing here knows which widgets paint the cells, one for
// each cell or one for a whole grid.

#include "grid.h"

#include <QEvent>
#include <QPoint>
#include <QRect>

class QTabWidget;
class QWidget;

namespace brevalt {

class EditorWindow;

// Where a grid stands in the window.
struct GridPlace {
    Grid grid = Grid::Road;
    // In the window: the top-left corner of the area that LayoutOf (grid_layout.h) places the
    // grid's cells in.
    QPoint origin;

    QRect CellArea(int column, int visualRow) const;
    QPoint CellCentre(int column, int visualRow) const {
        return CellArea(column, visualRow).center();
    }
};

// Finds `grid` on `page`, which `pages` then shows, from the widget at the middle of `group`,
// the part of the page the grid fills. That widget is the grid's area or lies in it: the area
// is the first of it and its parents that holds the whole grid at LayoutOf's place. Each of the
// grid's cells, at the place found, must show the colour the window's display model gives it:
// the program ends with a message if one does not.
GridPlace FindGrid(EditorWindow& window, QTabWidget* pages, QWidget* page, Grid grid,
                   const QWidget* group);

// A mouse button pressed at a point of the window, on whatever widget shows there, which then
// takes the pointer's moves and the release until the button is let go, as the window system
// sends them.
class HeldButton {
  public:
    HeldButton(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(QPoint at);
    void Release(QPoint at);

  private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);

    QWidget& window_;
    QWidget* target_;
    Qt::MouseButton button_;
};

} // namespace brevalt
