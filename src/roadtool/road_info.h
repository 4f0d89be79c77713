#pragma once

// What `brevalt-road info` tells about a road, as plain values.

#include "road_image.h"

#include <array>
#include <optional>
#include <string>

namespace brevalt {

struct RoadInfo {
    std::string title;  // Latin-1, up to the first zero byte, spaces trimmed at both ends
    std::string author; // likewise
    std::array<int, kTextColourCount> textColours{}; // the colour 0-7 of each stripe byte
    int boostColour = 0;                             // the byte as it stands
    std::array<int, 3> time{};                       // minutes, tens of seconds, seconds
    int roadLength = 0;                              // as stored, not as a save would write it
    int finishRow = 0;                               // where a save would place the finish
    // The last course row of the finish as it stands: from finishRow up the course, the rows
    // that already hold what a save writes there. None when finishRow does not, or lies
    // beyond the course.
    std::optional<int> finishRowsEnd;
    std::optional<int> lastPaintedRow; // highest non-empty course row

    friend bool operator==(const RoadInfo&, const RoadInfo&) = default;
};

RoadInfo DescribeRoad(const RoadImage& image);

} // namespace brevalt
