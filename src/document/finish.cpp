#include "finish.h"

namespace brevalt {

namespace {

bool IsCheckerRow(Byte value) {
    return value == FinishRowValue(0) || value == FinishRowValue(1);
}

} // namespace

std::optional<int> LastPaintedCourseRow(const RoadImage& image) {
    for (int row = kLastCourseRow; row >= kFirstCourseRow; --row) {
        if (image.RoadRow(row) != 0)
            return row;
    }
    return std::nullopt;
}

int FinishRowOf(const RoadImage& image) {
    // Rows 8 and 9 hold the checker pair in every road; only the course counts.
    for (int row = kFirstCourseRow; row <= kLastCourseRow; ++row) {
        if (IsCheckerRow(image.RoadRow(row)))
            return row;
    }
    if (const std::optional<int> last = LastPaintedCourseRow(image))
        return *last + 1;
    // An empty course: the finish starts right after the start zone, whatever the start
    // zone holds, so it is never overwritten and the length never goes negative.
    return kFirstCourseRow;
}

int CompleteFinish(RoadImage& image) {
    const int finish = FinishRowOf(image);
    // Parity of the road row, not of the distance from the finish: the fill then always
    // agrees with rows 8 and 9 of the start and with rows 760 and 761.
    for (int row = finish; row <= kLastRoadRow; ++row)
        image.RoadRow(row) = FinishRowValue(row);
    image.SetRoadLength(RoadLengthOfFinish(finish));
    return finish;
}

} // namespace brevalt
