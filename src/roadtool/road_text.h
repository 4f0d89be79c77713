#pragma once

// A road as text, so that it can live in version control and be edited by hand: brevalt-road's
// dump writes any 1024 bytes as text and its build reads them back, byte for byte. The text's
// form and the rules it is read by are the document's (road_text_form.h).

#include "road_image.h"
#include "road_text_form.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevalt {

struct BuildResult {
    std::optional<RoadImage> road;  // present exactly when errors is empty
    std::vector<BuildError> errors; // every error in the text, in line order
};

// The road as text, every line ending in "\n": the header, then one line a unit in the order
// of the text, the road rows' lines as RoadRowLines writes them (road_row_lines.h).
std::string DumpRoad(const RoadImage& image);

// The road the text describes, read as a whole road, or every error in it.
BuildResult BuildRoad(std::string_view text);

} // namespace brevalt
