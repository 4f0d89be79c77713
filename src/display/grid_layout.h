#pragma once

// Where each grid's cells stand in the window, and the one mapping from a point of the window
// to the place on a grid that the editor takes: no widget is asked where its cells are.

#include "grid.h"

namespace brevalt {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A grid's top-left cell stands at (left, top) of the control that holds the grid's cells.
// Each cell is a pixel wider and taller than the distance to the next, so that neighbours
// share the line between them; the later cell, to the right or below, lies on top there.
struct GridLayout {
    Grid grid = Grid::Road;
    int left = 0;
    int top = 0;
};

GridLayout LayoutOf(Grid grid);

// Where the cell at (column, visual row) stands.
PixelRect CellRect(const GridLayout& layout, int column, int visualRow);

// The place on the grid of point (x, y) of the control that holds the grid's cells: the cell a
// click there lands on, and beyond the grid how far beyond.
GridPoint GridPointAt(const GridLayout& layout, int x, int y);

} // namespace brevalt
