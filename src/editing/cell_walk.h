#pragma once

// The cells a straight line crosses on a lattice of square cells: the path a pointer took
// between two places it was seen at, however far apart they were.

#include <vector>

namespace brevalt {

// A place on the lattice, in units; a cell spans `pitch` units each way, cell (0, 0) being
// units 0 to pitch - 1 of both axes.
struct LatticePoint {
    int x = 0;
    int y = 0;
};

struct LatticeCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const LatticeCell&, const LatticeCell&) = default;
};

LatticeCell CellOf(LatticePoint point, int pitch);

// The cells that the straight line from the centre of unit `from` to the centre of unit `to`
// enters, in order, after the cell `from` lies in: each shares a side with the one before, and
// the last is the cell of `to`. Where the line passes exactly through a corner of four cells,
// it goes along x first.
std::vector<LatticeCell> CellsCrossed(LatticePoint from, LatticePoint to, int pitch);

} // namespace brevalt
