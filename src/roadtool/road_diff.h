#pragma once

// What `brevalt-road diff` says: the differences of two roads by meaning, bytes compared as
// stored.

#include "road_image.h"

#include <string>
#include <vector>

namespace brevalt {

// One line per difference, no line break, in the order of the road text (road_text.h), each
// "WHAT: OLD -> NEW" with the values written as the road text writes them, except that a
// palette cell in normal form reads "blue bright" rather than "blue+":
//   title: "  MY ROAD  " -> "NIGHT RUN  "      author: ...
//   title stripe 3: red -> blue                 author stripe 1: 0x40 -> red  (stripes 1-4)
//   boost: yellow -> red        length: 0 -> 120        time: 2 0 0 -> 1 3 0
//   palette row 12 cell 3: red -> blue bright
//   road row 100: 7 -> 9        road rows 100-140: 7 -> 0x07
// Adjacent road rows with the same old and the same new value make one line. Empty exactly
// when the two images are equal.
std::vector<std::string> DiffRoads(const RoadImage& a, const RoadImage& b);

} // namespace brevalt
