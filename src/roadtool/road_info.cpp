/*
 * Gathers a road's header values into a RoadInfo for the info command. These are the title and
 * author without centring spaces, the stripe colours, the boost, the time and the stored length.
 * It also records where a save would place the finish and how far the finish rows already stand.
 */
#include "road_info.h"

#include "finish.h"
#include "stored_text.h"
#include "text_fields.h"

namespace brevalt {

namespace {

// Walks up the course from finishRow while each row holds the value a save writes there. end stays
// empty when finishRow itself differs or lies past kLastCourseRow, because the loop body then
// never runs.
std::optional<int> FinishRowsEnd(const RoadImage& image, int finishRow) {
    std::optional<int> end;
    for (int row = finishRow; row <= kLastCourseRow && image.RoadRow(row) == FinishRowValue(row);
         ++row)
        end = row;
    return end;
}

} // namespace

RoadInfo DescribeRoad(const RoadImage& image) {
    RoadInfo info;
    info.title = WithoutCentringSpaces(FieldText(image, TextField::RoadName));
    info.author = WithoutCentringSpaces(FieldText(image, TextField::Author));
    for (int t = 0; t < kTextColourCount; ++t)
        info.textColours[t] = TextColourOf(image.TextColour(t));
    info.boostColour = image.BoostColour();
    info.time = {image.TimeMinutes(), image.TimeTens(), image.TimeUnits()};
    info.roadLength = image.RoadLength();
    info.finishRow = FinishRowOf(image);
    info.finishRowsEnd = FinishRowsEnd(image, info.finishRow);
    info.lastPaintedRow = LastPaintedCourseRow(image);
    return info;
}

} // namespace brevalt
