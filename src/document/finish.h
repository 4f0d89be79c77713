#pragma once

// The finish completion before every save.

#include "road_image.h"

#include <optional>

namespace brevalt {

// The highest course row (10-759) that is not empty, if any.
std::optional<int> LastPaintedCourseRow(const RoadImage& image);

// The road row where CompleteFinish begins the finish of the road as it stands: the first
// course row holding a checker-pair row, else the row above the last painted course row, else
// the first course row. Never below the first course row.
int FinishRowOf(const RoadImage& image);

// The row value CompleteFinish writes at road row `row`: the checker pair by road-row parity.
constexpr Byte FinishRowValue(int row) {
    return RowOffsetOf(kCheckerPair[row % 2]);
}

// The road length a finish at road row `finishRow` gives: the course rows before it.
constexpr std::uint16_t RoadLengthOfFinish(int finishRow) {
    return static_cast<std::uint16_t>(finishRow - kFirstCourseRow);
}

// Places the finish before a save: the finish row is the first course row holding a
// checker-pair row, else the row above the last painted course row. Everything from there
// to the end of the road becomes the checker pair by road-row parity, and RoadLength gets
// RoadLengthOfFinish. The finish row is never below the first course row, so a road whose
// course and row 9 are empty keeps its start zone and gets length 0. Returns the finish row.
int CompleteFinish(RoadImage& image);

} // namespace brevalt
