#pragma once

// The two forms `brevalt-road info` prints a road's description in.

#include "road_info.h"

#include <string>

namespace brevalt {

// Aligned "name: value" lines for people, each ending in a newline. Texts are quoted as in
// JSON, so spaces, odd bytes and an empty text stay visible.
std::string InfoText(const RoadInfo& info);

// One JSON object on one line, ending in a newline, with the keys title, author,
// text_colours, boost_colour, time, road_length, finish_row and last_painted_row (null when
// the course is empty).
std::string InfoJson(const RoadInfo& info);

} // namespace brevalt
