#pragma once

// Road rows selected, copied and pasted: which rows a selection holds, and where a paste lays
// the rows a text gives. Plain functions on row numbers and the road; the editor holds the
// selection itself, beside the strokes and the history (editor.h).

#include "road_image.h"
#include "road_row_lines.h"

#include <optional>
#include <span>

namespace brevalt {

// Course rows `first` up to `last`, both included: the rows a selection holds. Only course rows
// are selected, since only they are ever painted or pasted over.
struct RowStretch {
    int first = kFirstCourseRow;
    int last = kFirstCourseRow;

    constexpr bool Holds(int row) const { return row >= first && row <= last; }
    friend bool operator==(const RowStretch&, const RowStretch&) = default;
};

// The course rows from road row `from` to road row `to`, either way up, both included; none when
// no course row lies between them (both in the start zone, or both in the end rows).
std::optional<RowStretch> CourseRowsBetween(int from, int to);

// Lays `rows`, lowest first as ReadRoadRowLines gives them, over the course upward from road row
// `target`, keeping their order and spacing: the lowest lands on `target`, a row given `d` above
// it lands `d` above `target`, and each overwrites what is there. A row that would land outside
// the course is left out, and the rows between those given stay as they are. Gives the road row
// just above the stretch the rows span, or the last road row when that lies beyond the road.
int PasteRoadRows(RoadImage& image, std::span<const RoadRowValue> rows, int target);

} // namespace brevalt
