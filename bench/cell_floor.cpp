#include "cell_floor.h"

#include <QPainter>

namespace brevalt {

namespace {

// The panels' own bevel: `width` one-pixel rings just inside `area`, light on the top and left
// edges of a raised bevel and dark on the others, the other way round when lowered.
void DrawBevel(QPainter& painter, QRect& area, Panel::Bevel bevel, int width) {
    if (bevel == Panel::Bevel::None)
        return;
    static const QColor light(255, 255, 255);
    static const QColor dark(128, 128, 128);
    const bool raised = bevel == Panel::Bevel::Raised;
    const QColor& topLeft = raised ? light : dark;
    const QColor& bottomRight = raised ? dark : light;
    for (int i = 0; i < width && area.width() > 0 && area.height() > 0; ++i) {
        painter.fillRect(area.left(), area.top(), area.width(), 1, topLeft);
        painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
        painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
        painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
        area.adjust(1, 1, -1, -1);
    }
}

} // namespace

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
    for (const Cell& cell : *cells_) {
        QRect area = cell.area;
        painter.fillRect(area, cell.colour);
        DrawBevel(painter, area, cell.outer, cell.bevelWidth);
        area.adjust(cell.borderWidth, cell.borderWidth, -cell.borderWidth, -cell.borderWidth);
        DrawBevel(painter, area, cell.inner, cell.bevelWidth);
    }
}

} // namespace brevalt
