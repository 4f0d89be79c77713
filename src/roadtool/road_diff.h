#pragma once

// What `brevalt-road diff` says: the differences of two roads by meaning, bytes compared as
// stored, as lines for people and as JSON for scripts.

#include "road_image.h"
#include "text_fields.h"

#include <string>
#include <vector>

namespace brevalt {

enum class DiffItem { Title, Author, Stripe, Boost, Length, Time, PaletteCell, RoadRows };

struct Difference {
    DiffItem item = DiffItem::Title;
    int first = 0;  // Stripe: the text colour byte 0-7; PaletteCell: the row; RoadRows: the first
    int second = 0; // PaletteCell: the cell; RoadRows: the last
    std::string before; // as the road text writes it; a stretch of road rows whose values
    std::string after;  // alternate between two gives both, "3/4"

    friend bool operator==(const Difference&, const Difference&) = default;
};

// Every difference, in the order of the road text: the title, the author line, each stripe,
// the boost, the length, the time, each palette cell, then the road rows in stretches.
// Adjacent road rows of one zone make one stretch when their new values are the same and
// their old values repeat one pattern of at most two values (the finish rows 3 and 4 that a
// stroke paints over), or the other way round; a pattern of two values takes three rows at
// least. No stretch reaches from the start zone into the course or from the course into the
// end rows, so only a stretch of the course has course numbers.
// Empty exactly when the two images are equal.
std::vector<Difference> DiffRoads(const RoadImage& a, const RoadImage& b);

// One line, no line break: what changed, as the text's words name it (with the course
// numbers of road rows), and its old and new values:
//   title: "  MY ROAD  " -> "NIGHT RUN  "      author stripe 1: 0x40 -> red
//   boost: yellow -> red        length: 0 -> 120        time: 2 0 0 -> 1 3 0
//   palette row 12 cell 3: red -> blue+
//   road row 300 (course 291): 7 -> 9        road rows 100-399 (course 91-390): 3/4 -> 9
std::string DifferenceLine(const Difference& difference);

// The lines of DiffRoads.
std::vector<std::string> DiffLines(const RoadImage& a, const RoadImage& b);

// One JSON object on one line, ending in a newline: {"differences": [...]}, each difference
// an object with the keys "item" (title, author, stripe, boost, length, time, palette cell,
// road rows), "what" (as the line names it), "old" and "new" (as the line gives them) and,
// where they apply, "text" and "stripe", "palette_row" and "cell", "first_row" and
// "last_row" and, for rows on the course, "first_course" and "last_course".
std::string DiffJson(const std::vector<Difference>& differences);

} // namespace brevalt
