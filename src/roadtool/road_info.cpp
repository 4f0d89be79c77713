#include "road_info.h"

#include "display_model.h"
#include "finish.h"

namespace brevalt {

RoadInfo DescribeRoad(const RoadImage& image) {
    RoadInfo info;
    info.title = WithoutCentringSpaces(FieldBoxText(image, TextField::RoadName));
    info.author = WithoutCentringSpaces(FieldBoxText(image, TextField::Author));
    for (int t = 0; t < kTextColourCount; ++t)
        info.textColours[t] = TextColourOf(image.TextColour(t));
    info.boostColour = image.BoostColour();
    info.time = {image.TimeMinutes(), image.TimeTens(), image.TimeUnits()};
    info.roadLength = image.RoadLength();
    info.finishRow = FinishRowOf(image);
    info.lastPaintedRow = LastPaintedCourseRow(image);
    return info;
}

} // namespace brevalt
