#include "grid_layout.h"

namespace brevalt {

namespace {

// A distance from the grid's first pixel along one axis, as a place on the grid: the shared
// line at the grid's far edge belongs to the last cell, and beyond it the count goes on from
// the edge.
int AlongGrid(int fromFirst, int extent) {
    if (fromFirst < extent)
        return fromFirst;
    if (fromFirst == extent)
        return extent - 1;
    return fromFirst - 1;
}

} // namespace

GridLayout LayoutOf(Grid grid) {
    switch (grid) {
    case Grid::Palette:
        return {Grid::Palette, 112, 32};
    case Grid::Pick:
        return {Grid::Pick, 32, 24};
    case Grid::Road:
        break;
    }
    return {Grid::Road, 48, 0};
}

PixelRect CellRect(const GridLayout& layout, int column, int visualRow) {
    const int pitch = CellPitch(layout.grid);
    return {layout.left + pitch * column, layout.top + pitch * visualRow, pitch + 1, pitch + 1};
}

GridPoint GridPointAt(const GridLayout& layout, int x, int y) {
    return {AlongGrid(x - layout.left, GridWidth(layout.grid)),
            AlongGrid(y - layout.top, GridHeight(layout.grid))};
}

} // namespace brevalt
