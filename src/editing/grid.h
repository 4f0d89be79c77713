#pragma once

// The editor's three grids of cells and the places on them. Each grid is five cells wide, a
// cell for each cell of a palette row, shows a few rows of a longer strip, and shows its
// highest row on top.

#include "road_image.h"

#include <optional>

namespace brevalt {

enum class Grid { Palette, Pick, Road };

// Grid sizes and how far each scrolls: its offset, the lowest row it shows, runs from 0 to
// its maximum.
inline constexpr int kPaletteGridRows = 6;
inline constexpr int kPickGridRows = 11;
inline constexpr int kRoadGridRows = 11;
inline constexpr int kPaletteOffsetMax = kPaletteRowCount - kPaletteGridRows;
inline constexpr int kPickOffsetMax = kPaletteRowCount - kPickGridRows;
inline constexpr int kRoadOffsetMax = kRoadRowCount - kRoadGridRows;

constexpr int GridRows(Grid grid) {
    switch (grid) {
    case Grid::Palette:
        return kPaletteGridRows;
    case Grid::Pick:
        return kPickGridRows;
    case Grid::Road:
        break;
    }
    return kRoadGridRows;
}

constexpr int OffsetMax(Grid grid) {
    switch (grid) {
    case Grid::Palette:
        return kPaletteOffsetMax;
    case Grid::Pick:
        return kPickOffsetMax;
    case Grid::Road:
        break;
    }
    return kRoadOffsetMax;
}

// Each grid's scroll bar runs from 0 at its top end to its maximum at the bottom end, where
// its grid shows its lowest rows: the offset is the maximum minus the position, and the
// position the maximum minus the offset, so that high rows stand on top, as in the grids.
constexpr int BarMaximum(Grid grid) {
    return OffsetMax(grid);
}
constexpr int BarPositionFor(Grid grid, int offset) {
    return BarMaximum(grid) - offset;
}
constexpr int OffsetFor(Grid grid, int barPosition) {
    return BarMaximum(grid) - barPosition;
}

// Every grid shows its highest row on top: visual row j of a grid of n rows shows
// row offset + n - 1 - j.
constexpr int RowAtVisualRow(int offset, int gridRows, int visualRow) {
    return offset + gridRows - 1 - visualRow;
}

// The distance from a cell to the next, across and down, in the grid's own units: the
// window's pixels.
constexpr int CellPitch(Grid grid) {
    return grid == Grid::Palette ? 56 : 32;
}

// A place on a grid, measured from the top-left corner of its top-left cell in the grid's own
// units. A place may lie off the grid: beside it, above its top edge (y below 0) or below its
// bottom edge.
struct GridPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

struct GridCell {
    int column = 0;
    int visualRow = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

constexpr int GridWidth(Grid grid) {
    return kCellsPerRow * CellPitch(grid);
}
constexpr int GridHeight(Grid grid) {
    return GridRows(grid) * CellPitch(grid);
}

// The cell at `point`, or none off the grid.
constexpr std::optional<GridCell> CellAt(Grid grid, GridPoint point) {
    if (point.x < 0 || point.x >= GridWidth(grid) || point.y < 0 || point.y >= GridHeight(grid))
        return std::nullopt;
    return GridCell{point.x / CellPitch(grid), point.y / CellPitch(grid)};
}

// The visual row at the height of `point`, held to the grid: above it the top row, below it
// the bottom row, which a pointer moving there crossed last.
constexpr int VisualRowNearest(Grid grid, GridPoint point) {
    if (point.y < 0)
        return 0;
    if (point.y >= GridHeight(grid))
        return GridRows(grid) - 1;
    return point.y / CellPitch(grid);
}

// How far `point` lies past the grid's top edge (positive) or its bottom edge (negative); 0
// at the height of a row. The first unit past either edge counts 1.
constexpr int PastTheEdge(Grid grid, GridPoint point) {
    if (point.y < 0)
        return -point.y;
    if (point.y >= GridHeight(grid))
        return -(point.y - GridHeight(grid) + 1);
    return 0;
}

} // namespace brevalt
