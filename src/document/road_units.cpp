/*
 * Divides the road into the units of its text: seven units given once, then one unit for each
 * palette row and one for each road row. For each unit, UnitAt and UnitSize give its span of bytes
 * in the image, which FirstDifference and SameUnit compare between two images. UnitKey, UnitValues
 * and UnitLine write the unit as the dump does, taking the value words from road_text_values,
 * while UnitName and the other naming functions give the wording of messages. LastRowOfZone and
 * CourseNumbersOf relate road rows to the start zone, the course and the end rows.
 */
#include "road_units.h"

#include "road_text_values.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace brevalt {

namespace {

// Indexed by UnitKind, so the order must match the enum from Title to Time.
constexpr std::array<std::string_view, kOnceUnitCount> kOnceKeys = {
    "title", "author", "title stripes", "author stripes", "boost", "length", "time"};

std::string StripesText(const RoadImage& image, TextField field) {
    std::string text;
    // Stripes are counted from 1 as the user counts them; StripeOf turns each number into its text
    // colour byte.
    for (int number = 1; number <= kStripesPerText; ++number)
        AppendWord(text, StripeText(image.TextColour(StripeOf(field, number))));
    return text;
}

std::string PaletteRowText(const RoadImage& image, int row) {
    std::string text;
    for (int k = 0; k < kCellsPerRow; ++k)
        AppendWord(text, CellText(image.PaletteCell(row, k)));
    return text;
}

} // namespace

const std::vector<Unit>& RoadUnits() {
    // The table is built once, on the first call, and the same vector is returned after that.
    static const std::vector<Unit> units = [] {
        std::vector<Unit> all;
        // Each value below kOnceUnitCount is one of the once-given kinds, with index 0.
        for (int kind = 0; kind < kOnceUnitCount; ++kind)
            all.push_back({static_cast<UnitKind>(kind)});
        for (int row = 0; row < kPaletteRowCount; ++row)
            all.push_back({UnitKind::PaletteRow, row});
        for (int row = 0; row < kRoadRowCount; ++row)
            all.push_back({UnitKind::RoadRow, row});
        return all;
    }();
    return units;
}

std::string UnitKey(Unit unit) {
    switch (unit.kind) {
    case UnitKind::PaletteRow:
        return "palette " + std::to_string(unit.index);
    case UnitKind::RoadRow:
        return "road " + std::to_string(unit.index);
    default:
        // Only the once-given kinds reach here, and each kind's enum value indexes its key.
        return std::string(kOnceKeys[static_cast<int>(unit.kind)]);
    }
}

int UnitAt(Unit unit) {
    switch (unit.kind) {
    case UnitKind::Title:
        return FieldAt(TextField::RoadName);
    case UnitKind::Author:
        return FieldAt(TextField::Author);
    case UnitKind::TitleStripes:
        // The stripes' bytes start at the text colour byte of stripe 1.
        return TextColourAt(StripeOf(TextField::RoadName, 1));
    case UnitKind::AuthorStripes:
        return TextColourAt(StripeOf(TextField::Author, 1));
    case UnitKind::Boost:
        return kBoostColourAt;
    case UnitKind::Length:
        return kRoadLengthAt;
    case UnitKind::Time:
        return kTimeDigits[0].at;
    case UnitKind::PaletteRow:
        return PaletteCellAt(unit.index, 0);
    case UnitKind::RoadRow:
        return RoadRowAt(unit.index);
    }
    return 0;
}

int UnitSize(Unit unit) {
    switch (unit.kind) {
    case UnitKind::Title:
        return FieldWidth(TextField::RoadName);
    case UnitKind::Author:
        return FieldWidth(TextField::Author);
    case UnitKind::TitleStripes:
    case UnitKind::AuthorStripes:
        return kStripesPerText;
    case UnitKind::Length:
        // The road length takes two bytes.
        return 2;
    case UnitKind::Time:
        return static_cast<int>(kTimeDigits.size());
    case UnitKind::PaletteRow:
        return kCellsPerRow;
    case UnitKind::Boost:
    case UnitKind::RoadRow:
        return 1;
    }
    return 0;
}

std::optional<int> FirstDifference(const RoadImage& a, const RoadImage& b, int first, int end) {
    // The range is half-open, so first == end gives no difference.
    for (int i = first; i < end; ++i) {
        if (a.at(i) != b.at(i))
            return i;
    }
    return std::nullopt;
}

std::optional<int> FirstDifference(const RoadImage& a, const RoadImage& b, Unit unit) {
    return FirstDifference(a, b, UnitAt(unit), UnitAt(unit) + UnitSize(unit));
}

bool SameUnit(const RoadImage& a, const RoadImage& b, Unit unit) {
    return !FirstDifference(a, b, unit);
}

std::string UnitValues(const RoadImage& image, Unit unit) {
    switch (unit.kind) {
    case UnitKind::Title:
        return QuotedText(FieldBytes(image, TextField::RoadName));
    case UnitKind::Author:
        return QuotedText(FieldBytes(image, TextField::Author));
    case UnitKind::TitleStripes:
        return StripesText(image, TextField::RoadName);
    case UnitKind::AuthorStripes:
        return StripesText(image, TextField::Author);
    case UnitKind::Boost:
        return BoostText(image.BoostColour());
    case UnitKind::Length:
        return std::to_string(image.RoadLength());
    case UnitKind::Time:
        return GameTimeText(image);
    case UnitKind::PaletteRow:
        return PaletteRowText(image, unit.index);
    case UnitKind::RoadRow:
        return RoadRowText(image.RoadRow(unit.index));
    }
    return {};
}

std::string UnitLine(const RoadImage& image, Unit unit) {
    std::string line = UnitKey(unit);
    line += ": ";
    line += UnitValues(image, unit);
    line += '\n';
    return line;
}

std::string UnitName(Unit unit) {
    switch (unit.kind) {
    case UnitKind::PaletteRow:
        return "palette row " + std::to_string(unit.index);
    case UnitKind::RoadRow:
        // A single row with first == last, so a row on the course also gets its course number.
        return RoadRowsName(unit.index, unit.index);
    default:
        return UnitKey(unit);
    }
}

std::string FieldName(TextField field) {
    // Field names reuse the text's keys, so messages say "title" and "author" as the text does.
    return UnitKey({field == TextField::RoadName ? UnitKind::Title : UnitKind::Author});
}

std::string StripeName(int stripe) {
    // With four stripes a text, stripe 6 gives the author field (6 >= 4) and number 6 % 4 + 1 = 3:
    // "author stripe 3".
    return FieldName(FieldOfStripe(stripe)) + " stripe " + std::to_string(StripeNumber(stripe));
}

std::string PaletteCellName(int row, int cell) {
    return "palette row " + std::to_string(row) + " cell " + std::to_string(cell);
}

std::string RoadRowsName(int first, int last) {
    std::string name = RoadRowsText(first, last);
    if (const std::optional<CourseNumbers> course = CourseNumbersOf(first, last))
        name += " (course " + NumberRange(course->first, course->last) + ")";
    return name;
}

int LastRowOfZone(int row) {
    // The end zone breaks out of the switch to the last road row.
    switch (ZoneOfRoadRow(row)) {
    case RoadZone::Start:
        return kFirstCourseRow - 1;
    case RoadZone::Course:
        return kLastCourseRow;
    case RoadZone::End:
        break;
    }
    return kLastRoadRow;
}

std::optional<CourseNumbers> CourseNumbersOf(int first, int last) {
    // The rows are clamped to the course; when the range lies wholly outside it, first exceeds
    // last and there is no course number.
    const int courseFirst = std::max(first, kFirstCourseRow);
    const int courseLast = std::min(last, kLastCourseRow);
    if (courseFirst > courseLast)
        return std::nullopt;
    return CourseNumbers{CourseNumber(courseFirst), CourseNumber(courseLast)};
}

} // namespace brevalt
