#pragma once

#include "grid.h"

#include <cstdint>

namespace brevalt {

// What the window shows of the road and what the mouse paints with. Each offset is the
// lowest row its grid shows; picks are palette row numbers.
struct ViewState {
    std::int32_t PaletteOffset = 0;
    std::int32_t SelectedColour = 1;
    std::int32_t PickOffset = 0;
    std::int32_t LeftPick = 5;
    std::int32_t RightPick = 0;
    std::int32_t RoadOffset = 0;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

} // namespace brevalt
