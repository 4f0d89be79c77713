#pragma once

// The screen colours of the eight colours, dim and bright: what the window and brevalt-road's
// pictures paint a cell, a stripe or a colour panel in.

#include "road_image.h"

#include <array>
#include <cstdint>

namespace brevalt {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Screen colour of colour index c with bright flag b is entry c * 2 + b.
using ColourTable = std::array<Rgb, 2 * kColourCount>;
ColourTable MakeColourTable();
inline constexpr int ShadeIndex(int colour, bool bright) {
    return colour * 2 + (bright ? 1 : 0);
}

// The screen colour of a cell byte by its own bright flag, as the pick and road grids show it.
inline Rgb CellShade(const ColourTable& colours, Byte cell) {
    return colours[ShadeIndex(CellColour(cell), CellBright(cell))];
}

// The screen colour of cell `column` of road row `row`, as the road grid shows it.
inline Rgb RoadCellShade(const ColourTable& colours, const RoadImage& image, int row, int column) {
    return CellShade(colours, image.RoadCell(row, column));
}

} // namespace brevalt
