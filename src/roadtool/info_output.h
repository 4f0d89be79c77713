#pragma once

// The two forms `brevalt-road info` prints a road's description in.

#include "road_info.h"

#include <string>

namespace brevalt {

// Aligned "name: value" lines for people, each ending in a newline. Texts are quoted: quotes
// and backslashes escaped, control characters as \u escapes, other Latin-1 bytes as UTF-8, so
// spaces, odd bytes and an empty text stay visible and no byte reaches the terminal raw. The
// finish rows are given as "first-last" or "none".
std::string InfoText(const RoadInfo& info);

// One JSON object on one line, ending in a newline, with the keys title, author,
// text_colours, boost_colour, time, road_length, finish_row and last_painted_row (null when
// the course is empty), in alphabetical order.
std::string InfoJson(const RoadInfo& info);

} // namespace brevalt
