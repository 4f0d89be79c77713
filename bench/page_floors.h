#pragma once

// The cells each page shows, as its floor paints them: their colours and captions from the
// display model, and where the window shows them on their pages. Nothing here asks the window's
// widgets, so that the floor stays the same whatever widgets the window paints its cells with.

#include "cell_floor.h"
#include "display_model.h"

#include <QPalette>
#include <QPoint>

namespace brevalt {

enum class Page { Palette, Road, Information };

// Where each grid's cells count from on its page: the top-left corner of the area that
// LayoutOf (grid_layout.h) places the grid's cells in.
struct GridOrigins {
    QPoint palette;
    QPoint pick;
    QPoint road;
};

// The cells of `page` as `model` shows them, in the order they stack: where two share a line,
// the later one lies on top. `palette` is the page's, for the captions' colour.
std::vector<FloorCell> CellsOfPage(Page page, const DisplayModel& model, const GridOrigins& origins,
                                   const QPalette& palette);

// What the Information page's text boxes, title first, and time boxes, minutes first, show.
std::vector<QString> BoxTexts(const DisplayModel& model);
std::vector<int> BoxValues(const DisplayModel& model);

} // namespace brevalt
