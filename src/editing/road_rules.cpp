#include "road_rules.h"

namespace brevalt {

bool PickPaletteRow(ViewState& view, int paletteRow, PickButton button) {
    if (KindOfPaletteRow(paletteRow) == PaletteRowKind::StartPair)
        return false;
    switch (button) {
    case PickButton::Left:
        view.LeftPick = paletteRow;
        return true;
    case PickButton::Right:
        view.RightPick = paletteRow;
        return true;
    case PickButton::Middle:
        return false;
    }
    return false;
}

bool PaintRoadRow(RoadImage& image, const ViewState& view, int roadRow, PickButton button) {
    if (ZoneOfRoadRow(roadRow) != RoadZone::Course || button == PickButton::Middle)
        return false;
    image.RoadRow(roadRow) =
        RowOffsetOf(button == PickButton::Left ? view.LeftPick : view.RightPick);
    return true;
}

bool InsertRoadRow(RoadImage& image, const ViewState& view, int roadRow) {
    if (roadRow < kFirstCourseRow || roadRow > kLastCourseRow)
        return false;
    for (int k = kLastCourseRow - 1; k >= roadRow; --k)
        image.RoadRow(k + 1) = image.RoadRow(k);
    image.RoadRow(roadRow) = RowOffsetOf(view.LeftPick);
    return true;
}

bool DeleteRoadRow(RoadImage& image, int roadRow) {
    if (roadRow < kFirstCourseRow || roadRow > kLastCourseRow + 1)
        return false;
    for (int k = roadRow; k <= kLastRoadRow - 1; ++k)
        image.RoadRow(k) = image.RoadRow(k + 1);
    image.RoadRow(kLastRoadRow) = image.RoadRow(kLastCourseRow);
    return true;
}

} // namespace brevalt
