#pragma once

// The screen colours of the eight colours as the window and brevalt-road's pictures show them,
// worked out here from the colour bits rather than taken from the program's colour table.

#include "road_image.h"

#include <QColor>

namespace brevalt::testing {

// The screen colour of colour index `colour` (bits: 1 blue, 2 red, 4 green) in its dim shade,
// 204 a lit channel, or its bright one, 255.
inline QColor ScreenColour(int colour, bool bright) {
    const int lit = bright ? 255 : 204;
    return QColor(colour & 2 ? lit : 0, colour & 4 ? lit : 0, colour & 1 ? lit : 0);
}

// The screen colour of a cell byte shown by its own bright flag (bit 6), as the pick and road
// grids and brevalt-road's pictures show cells; bits 3-5 and 7 do not count.
inline QColor CellScreenColour(Byte cell) {
    return ScreenColour(cell & 7, (cell & 64) != 0);
}

} // namespace brevalt::testing
