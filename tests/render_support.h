#pragma once

// What brevalt-road's pictures are expected to hold, worked out from the file format alone.

#include "colour_support.h"
#include "road_image.h"

#include <QColor>

namespace brevalt::testing {

// The colour a road cell is drawn in, from its byte alone.
inline QRgb ExpectedColour(Byte cell) {
    return CellScreenColour(cell).rgb();
}

} // namespace brevalt::testing
