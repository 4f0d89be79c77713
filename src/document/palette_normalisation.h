#pragma once

// The palette normalisation that follows every load.

#include "road_image.h"

namespace brevalt {

// The form the editor writes a cell byte in: bits 3-5 a copy of the colour in bits 0-2, bit
// 7 clear, colour and bright flag kept.
constexpr Byte NormalFormOfCell(Byte cell) {
    return EncodeCell(CellColour(cell), CellBright(cell));
}

// Brings every palette cell byte (bytes 42-261) into its normal form after a load: bits
// 3-5 copied from bits 0-2 and bit 7 cleared. Colour and bright flag stay; nothing outside
// the palette is touched.
void NormalisePalette(RoadImage& image);

} // namespace brevalt
