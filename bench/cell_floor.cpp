#include "cell_floor.h"

#include <QPainter>

namespace brevalt {

std::vector<CellFloor::Cell> CellFloor::CellsOf(const QWidget* page) {
    std::vector<Cell> cells;
    for (const Panel* panel : page->findChildren<Panel*>()) {
        // A panel that holds other controls is a frame, not a cell: the refresh never
        // changes it, and its children keep it from being repainted.
        if (!panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        cells.push_back({QRect(panel->mapTo(page, QPoint(0, 0)), panel->size()), panel->colour(),
                         panel->bevelOuter(), panel->bevelInner(), panel->bevelWidth(),
                         panel->borderWidth()});
    }
    return cells;
}

void CellFloor::paintEvent(QPaintEvent*) {
    if (!cells_)
        return;
    QPainter painter(this);
    for (const Cell& cell : *cells_)
        Panel::PaintFace(painter, cell.area, cell.colour, cell.outer, cell.inner, cell.bevelWidth,
                         cell.borderWidth);
}

} // namespace brevalt
