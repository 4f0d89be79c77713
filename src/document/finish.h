#pragma once

#include "road_image.h"

namespace brevalt {

// Places the finish before a save: the finish row is the first course row holding a
// checker-pair row, else the row above the last painted course row. Everything from there
// to the end of the road becomes the checker pair by road-row parity, and RoadLength gets
// finish row - 10. The finish row is never below the first course row, so a road whose
// course and row 9 are empty keeps its start zone and gets length 0. Returns the finish row.
int CompleteFinish(RoadImage& image);

// Brings every palette cell byte (bytes 42-261) into its normal form after a load: bits
// 3-5 copied from bits 0-2 and bit 7 cleared. Colour and bright flag stay; nothing outside
// the palette is touched.
void NormalisePalette(RoadImage& image);

} // namespace brevalt
