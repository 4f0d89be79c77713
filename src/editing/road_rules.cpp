/*
 * Edits the view's picks and the road's rows: PickOf maps a mouse button to the left or right pick
 * field, and the pick, paint, insert and delete functions act through it or on row numbers, each
 * returning false and changing nothing when the button or row is refused.
 */
#include "road_rules.h"

namespace brevalt {

namespace {

// The pick of `button` in a view that may be const.
template <typename View> auto PickIn(View& view, PickButton button) -> decltype(&view.LeftPick) {
    // One template serves both overloads: for a const view, decltype makes the result a pointer to
    // const.
    switch (button) {
    case PickButton::Left:
        return &view.LeftPick;
    case PickButton::Right:
        return &view.RightPick;
    case PickButton::Middle:
        break;
    }
    return nullptr;
}

} // namespace

std::int32_t* PickOf(ViewState& view, PickButton button) {
    return PickIn(view, button);
}

const std::int32_t* PickOf(const ViewState& view, PickButton button) {
    return PickIn(view, button);
}

bool PickPaletteRow(ViewState& view, int paletteRow, PickButton button) {
    std::int32_t* pick = PickOf(view, button);
    if (!pick || KindOfPaletteRow(paletteRow) == PaletteRowKind::StartPair)
        return false;
    *pick = paletteRow;
    return true;
}

bool PaintRoadRow(RoadImage& image, const ViewState& view, int roadRow, PickButton button) {
    const std::int32_t* pick = PickOf(view, button);
    if (!pick || ZoneOfRoadRow(roadRow) != RoadZone::Course)
        return false;
    image.RoadRow(roadRow) = RowOffsetOf(*pick);
    return true;
}

bool InsertRoadRow(RoadImage& image, const ViewState& view, int roadRow) {
    if (roadRow < kFirstCourseRow || roadRow > kLastCourseRow)
        return false;
    // Copies run from the top down, so each row is read before the one below overwrites it; what
    // kLastCourseRow held is overwritten and lost.
    for (int k = kLastCourseRow - 1; k >= roadRow; --k)
        image.RoadRow(k + 1) = image.RoadRow(k);
    image.RoadRow(roadRow) = RowOffsetOf(view.LeftPick);
    return true;
}

bool DeleteRoadRow(RoadImage& image, int roadRow) {
    // One row past the course is accepted as well as every course row.
    if (roadRow < kFirstCourseRow || roadRow > kLastCourseRow + 1)
        return false;
    for (int k = roadRow; k <= kLastRoadRow - 1; ++k)
        image.RoadRow(k) = image.RoadRow(k + 1);
    // After the shift, the last road row copies kLastCourseRow.
    image.RoadRow(kLastRoadRow) = image.RoadRow(kLastCourseRow);
    return true;
}

} // namespace brevalt
