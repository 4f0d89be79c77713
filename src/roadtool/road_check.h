#pragma once

// What `brevalt-road check` finds: the bytes of a road that Brevalt never writes itself.

#include "road_image.h"

#include <string>
#include <vector>

namespace brevalt {

struct Finding {
    int offset = 0;   // the byte the finding is about
    std::string what; // one line, no newline

    friend bool operator==(const Finding&, const Finding&) = default;
};

// Every finding, in order of offset: each palette byte not in its normal form; each road row
// value off the five-grid or above the last palette row; a boost colour without a radio
// button; each time digit above its box's maximum; each stripe byte outside 65-71; a title or
// author field other than what the editor stores when its box is left without a change (at
// its first differing byte); finish rows and a road length other than what a save writes
// (each at its first differing byte). A road the editor made and saved has none.
std::vector<Finding> CheckRoad(const RoadImage& image);

} // namespace brevalt
