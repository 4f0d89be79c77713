#pragma once

// Places on the editor's grids, in the grids' own units (grid.h), and the times of a stroke's
// steps, for the tests that drive the editor without a window.

#include "editor.h"
#include "grid.h"

namespace brevalt::testing {

constexpr StrokeTime At(int ms) {
    return StrokeTime(ms);
}

// The place `dx`, `dy` units into the cell at (column, visual row) from its top-left corner.
constexpr GridPoint InCell(Grid grid, int column, int visualRow, int dx, int dy) {
    const int pitch = CellPitch(grid);
    return {column * pitch + dx, visualRow * pitch + dy};
}

constexpr GridPoint CellCentre(Grid grid, int column, int visualRow) {
    return InCell(grid, column, visualRow, CellPitch(grid) / 2, CellPitch(grid) / 2);
}

// A place at the height of the road grid's visual row `visualRow`, in its middle column.
constexpr GridPoint RoadRow(int visualRow) {
    return CellCentre(Grid::Road, 2, visualRow);
}

} // namespace brevalt::testing
