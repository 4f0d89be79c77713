#pragma once

// A road as its text divides it: the units that take one line each, with their keys, their
// bytes, their values as the text writes them and the names every message of the tool gives
// them. The reading of the text, the dump, the merge and the lines of diff and check take them
// from here, so that every command says a thing as the text does.

#include "road_image.h"
#include "text_fields.h"

#include <optional>
#include <string>
#include <vector>

namespace brevalt {

// The units given once, then each palette row and each road row: the order of the text.
enum class UnitKind {
    Title,
    Author,
    TitleStripes,
    AuthorStripes,
    Boost,
    Length,
    Time,
    PaletteRow,
    RoadRow
};
inline constexpr int kOnceUnitCount = static_cast<int>(UnitKind::PaletteRow);

struct Unit {
    UnitKind kind = UnitKind::Title;
    int index = 0; // the palette row or the road row

    friend bool operator==(const Unit&, const Unit&) = default;
};

// Every unit, in the order of the text.
const std::vector<Unit>& RoadUnits();

// The unit's key in the text: "title", "title stripes", "palette 5", "road 120".
std::string UnitKey(Unit unit);

// The unit's bytes: the first of them and how many.
int UnitAt(Unit unit);
int UnitSize(Unit unit);

// The first byte from `first` up to `end` (not included), or of the unit, at which two images
// differ, if any.
std::optional<int> FirstDifference(const RoadImage& a, const RoadImage& b, int first, int end);
std::optional<int> FirstDifference(const RoadImage& a, const RoadImage& b, Unit unit);
// Whether the unit's bytes are the same in both images.
bool SameUnit(const RoadImage& a, const RoadImage& b, Unit unit);

// The unit's values as the text writes them: "\"  MY ROAD  \"", "red yellow green cyan",
// "2 0 0", "white+ blue+ white+ blue+ white+", "3".
std::string UnitValues(const RoadImage& image, Unit unit);

// The unit's line as the dump writes it, line break included: "boost: yellow\n", "road 5: 1\n".
std::string UnitLine(const RoadImage& image, Unit unit);

// What messages call the unit: "title", "author stripes", "palette row 5",
// "road row 120 (course 111)".
std::string UnitName(Unit unit);

// What messages call these: "title" and "author", as the text's keys.
std::string FieldName(TextField field);
// "title stripe 3": a text colour byte 0-7 by its text and its number 1-4 there.
std::string StripeName(int stripe);
// "palette row 12 cell 3".
std::string PaletteCellName(int row, int cell);
// "road row 5", "road row 300 (course 291)", "road rows 100-140 (course 91-131)": the rows
// by the text's numbers, and the course numbers the editor shows for those of them on the
// course.
std::string RoadRowsName(int first, int last);

// The last road row of the zone that holds `row`: 9 in the start zone, 759 on the course, 761
// in the end rows. Every command tells road rows in groups of one zone each, so that a group
// is the start zone's, the course's or the end rows', named as such.
int LastRowOfZone(int row);

// The course numbers of those of road rows first to last that lie on the course: the first
// and the last of them, or none when none do.
struct CourseNumbers {
    int first = 0;
    int last = 0;
};
std::optional<CourseNumbers> CourseNumbersOf(int first, int last);

} // namespace brevalt
