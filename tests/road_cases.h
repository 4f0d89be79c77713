#pragma once

// Road rows for the road rule tests and the window tests alike: a course whose neighbouring
// rows all differ, and what an insert or a delete leaves of a road, worked out here row by
// row rather than by the program's own rules.

#include "image_support.h"
#include "new_road.h"

#include <QMetaType>

namespace brevalt::testing {

// The first of the two end rows above the course; the other is the road's last row.
inline constexpr int kFirstEndRow = kLastCourseRow + 1;

// No row: nothing picked beforehand, no value preset, nothing painted.
inline constexpr int kNone = -1;

enum class RowEdit { Insert, Delete };

// The new road with a course whose neighbouring rows all differ (palette rows 3-43 in turn),
// so that every shift shows; the start zone and the end rows stay as the new road has them.
// The course's top rows, 755 to 759, hold 100, 105, 110, 115 and 120; the end rows 15 and 20.
inline RoadImage PatternRoad() {
    RoadImage image = NewRoad();
    for (int i = kFirstCourseRow; i <= kLastCourseRow; ++i)
        image.RoadRow(i) = RowOffsetOf(3 + i % 41);
    return image;
}

// The road `old` after `edit` at road row `row`, an insert writing palette row `leftPick`.
// An edit in the start zone changes nothing. An insert at a course row moves it and the rows
// above it up by one, losing the old last course row, and leaves the end rows; a delete moves
// every row above down by one, the end rows too, and the last row then repeats the new last
// course row, so that the end rows keep alternating.
inline RoadImage AfterRowEdit(const RoadImage& old, RowEdit edit, int row, int leftPick) {
    RoadImage road = old;
    if (row < kFirstCourseRow)
        return road;
    if (edit == RowEdit::Insert) {
        for (int i = row + 1; i <= kLastCourseRow; ++i)
            road.RoadRow(i) = old.RoadRow(i - 1);
        road.RoadRow(row) = RowOffsetOf(leftPick);
    } else {
        for (int i = row; i < kLastRoadRow; ++i)
            road.RoadRow(i) = old.RoadRow(i + 1);
        road.RoadRow(kLastRoadRow) = road.RoadRow(kLastCourseRow);
    }
    return road;
}

} // namespace brevalt::testing

Q_DECLARE_METATYPE(brevalt::testing::RowEdit)
