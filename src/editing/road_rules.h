#pragma once

// Picking palette rows for the two mouse buttons, painting road rows, inserting and deleting.

#include "road_image.h"
#include "view_state.h"

#include <cstdint>

namespace brevalt {

enum class PickButton { Left, Right, Middle };

// The pick that `button` picks for and paints with: the left pick or the right pick; none for
// the middle button.
std::int32_t* PickOf(ViewState& view, PickButton button);
const std::int32_t* PickOf(const ViewState& view, PickButton button);

// Picks `paletteRow` for the button; the start pair cannot be picked and the middle button
// picks nothing. Returns whether a pick was made.
bool PickPaletteRow(ViewState& view, int paletteRow, PickButton button);

// Paints a course row with the button's pick; the start zone and the end rows are never
// painted. Returns whether the row was painted.
bool PaintRoadRow(RoadImage& image, const ViewState& view, int roadRow, PickButton button);

// Inserts a row holding the left pick at course row `roadRow`, moving it and the rows above
// it up by one; the old row 759 is lost and the end rows stay.
bool InsertRoadRow(RoadImage& image, const ViewState& view, int roadRow);

// Removes road row `roadRow`, moving the rows above it, the end rows included, down by one;
// row 761 then repeats the new row 759 so that the end rows keep alternating.
bool DeleteRoadRow(RoadImage& image, int roadRow);

// The road row in the middle of the road grid, where the insert and delete buttons act.
constexpr int MiddleRoadRow(const ViewState& view) {
    return RowAtVisualRow(view.RoadOffset, kRoadGridRows, kRoadGridRows / 2);
}

} // namespace brevalt
