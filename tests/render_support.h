#pragma once

// What brevalt-road's pictures are expected to hold, worked out from the file format alone.

#include "road_image.h"

#include <QColor>

namespace brevalt::testing {

// The colour a road cell is drawn in, from its byte alone: blue is bit 0, red bit 1, green
// bit 2; bit 6 lights a channel at 255, else at 204.
inline QRgb ExpectedColour(Byte cell) {
    const int level = (cell & 64) ? 255 : 204;
    return qRgb((cell & 2) ? level : 0, (cell & 4) ? level : 0, (cell & 1) ? level : 0);
}

} // namespace brevalt::testing
