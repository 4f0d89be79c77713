#pragma once

// Painting palette cells and switching their bright flags, under the rules of each row kind.

#include "road_image.h"

namespace brevalt {

// Paints cell (row, column) with `colour` as the row's kind allows; returns whether the
// paint was made (false when its rule refuses it, and always for the empty row).
bool PaintPaletteCell(RoadImage& image, int row, int column, int colour);

// Inverts the bright flag of `row` from its first cell, making all five cells agree; the two
// checker rows switch together, each from its own first cell. Returns false, changing
// nothing, for the empty row, which has no flag to switch.
bool ToggleBright(RoadImage& image, int row);

} // namespace brevalt
