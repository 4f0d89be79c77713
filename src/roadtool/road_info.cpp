#include "road_info.h"

#include "display_model.h"
#include "finish.h"

namespace brevalt {

namespace {

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

RoadInfo DescribeRoad(const RoadImage& image) {
    RoadInfo info;
    info.title = TrimSpaces(FieldBoxText(image, TextField::RoadName));
    info.author = TrimSpaces(FieldBoxText(image, TextField::Author));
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
