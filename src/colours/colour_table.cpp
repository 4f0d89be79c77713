#include "colour_table.h"

namespace brevalt {

ColourTable MakeColourTable() {
    ColourTable table;
    for (int colour = 0; colour < kColourCount; ++colour) {
        // The colour index's bits name the lit channels: 1 blue, 2 red, 4 green.
        for (int bright = 0; bright < 2; ++bright) {
            const std::uint8_t lit = bright ? 255 : 204;
            table[ShadeIndex(colour, bright)] = Rgb{
                static_cast<std::uint8_t>(colour & Red ? lit : 0),
                static_cast<std::uint8_t>(colour & Green ? lit : 0),
                static_cast<std::uint8_t>(colour & Blue ? lit : 0),
            };
        }
    }
    return table;
}

} // namespace brevalt
