#pragma once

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

// Grid sizes and scroll ranges.
inline constexpr int kPaletteGridRows = 6;
inline constexpr int kPickGridRows = 11;
inline constexpr int kRoadGridRows = 11;
inline constexpr int kGridColumns = 5;
inline constexpr int kPaletteOffsetMax = 38;
inline constexpr int kPickOffsetMax = 33;
inline constexpr int kRoadOffsetMax = 751;

// Every grid shows its highest row on top: visual row j of a grid of n rows shows
// row offset + n - 1 - j.
constexpr int RowAtVisualRow(int offset, int gridRows, int visualRow) {
    return offset + gridRows - 1 - visualRow;
}

} // namespace brevalt
