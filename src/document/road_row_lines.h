#pragma once

// Road rows as the road text's `road` lines (road_text_form.h), apart from the rest of a road:
// what a copy of road rows writes and what a paste of them reads, through any text such as
// the clipboard's.

#include "road_image.h"
#include "road_text_form.h"

#include <string>
#include <string_view>
#include <vector>

namespace brevalt {

// The `road` lines of road rows `first` to `last`, exactly as brevalt-road's dump writes them:
// one line a row, lowest row first, each "road I: P" and a line break ("road 120: 7\n",
// "road 5: 0xdc\n"). None when first > last; a row outside 0-761 throws std::out_of_range, as
// the image's accessors do.
std::string RoadRowLines(const RoadImage& image, int first, int last);

struct RoadRowValue {
    int row = 0;    // the road row, 0-761, as the text numbers it
    Byte value = 0; // the row value it is given, as a road file holds it

    friend bool operator==(const RoadRowValue&, const RoadRowValue&) = default;
};

struct RoadRowsRead {
    std::vector<RoadRowValue> rows; // each road row given, lowest first; empty when errors is not
    std::vector<BuildError> errors; // every error in the text, in line order
};

// The road rows that `text` gives through its `road I: P` and `road I-J: P` lines, read
// exactly as brevalt-road's build reads them, as a part of a road text (road_text_form.h):
// - Every line is read by the text's rules, and each one those rules refuse gives the errors
//   the build gives for it: a fault of its shape ("expected \"key: value\""), its quoting,
//   its key (an unknown key, a road row out of range) or its values, wherever it stands.
// - A road row given on two lines, or twice over by ranges, is an error on its second line;
//   rows given again are told in stretches of one zone each, as build tells them.
// - A text that holds a conflict marker (`<<<<<<< ours`, `=======`, `>>>>>>> theirs`, as a
//   merge's text marks a conflict) gives the marker's one error, on its first marker's line,
//   as build gives it: such a text holds two values for a row, and no paste can choose.
// - Lines that build takes but that give no road row are passed over: blank lines,
//   comments, and the title, author, stripes, boost, length, time and palette lines, any
//   number of times each. Nothing counts as missing.
// - A first line "brevalt road text 1" (the header) is passed over; a first line that is the
//   header of another version is the text's one error, and nothing after it is read. The
//   header on any other line is a line of no known shape, as in build.
// A text with no road line gives no rows and no errors; a text that is not road text gives
// errors (its lines are of no known shape, or their keys are unknown), never rows.
RoadRowsRead ReadRoadRowLines(std::string_view text);

} // namespace brevalt
