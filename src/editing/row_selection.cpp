/*
 * Clamps a span of road rows to the course, and lays pasted rows relative to a target row, keeping
 * their spacing.
 */
#include "row_selection.h"

#include <algorithm>

namespace brevalt {

std::optional<RowStretch> CourseRowsBetween(int from, int to) {
    const int first = std::max(std::min(from, to), kFirstCourseRow);
    const int last = std::min(std::max(from, to), kLastCourseRow);
    if (first > last)
        return std::nullopt;
    return RowStretch{first, last};
}

int PasteRoadRows(RoadImage& image, std::span<const RoadRowValue> rows, int target) {
    if (rows.empty())
        return target;
    const int lowest = rows.front().row;
    for (const RoadRowValue& given : rows) {
        const int row = target + given.row - lowest;
        if (ZoneOfRoadRow(row) == RoadZone::Course)
            image.RoadRow(row) = given.value;
    }
    // With rows given at 10 and 12 and target 100, they land on 100 and 102, and 103 is returned
    // unless kLastRoadRow is lower.
    return std::min(target + rows.back().row - lowest + 1, kLastRoadRow);
}

} // namespace brevalt
