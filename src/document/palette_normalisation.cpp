/*
 * Rewrites each of the 220 palette cell bytes into its normal form.
 */
#include "palette_normalisation.h"

namespace brevalt {

void NormalisePalette(RoadImage& image) {
    for (Byte& cell : image.Palette())
        cell = NormalFormOfCell(cell);
}

} // namespace brevalt
