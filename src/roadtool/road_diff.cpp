#include "road_diff.h"

#include "palette_normalisation.h"
#include "road_text_values.h"
#include "text_fields.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace brevalt {

namespace {

using Lines = std::vector<std::string>;

std::string Number(int value) {
    return std::to_string(value);
}

// Adds "WHAT: BEFORE -> AFTER", WHAT given in pieces. Two roads may differ in a thousand
// places, so each line is put together in one piece.
void AddChange(Lines& lines, std::initializer_list<std::string_view> what, std::string_view before,
               std::string_view after) {
    std::size_t size = before.size() + after.size() + 6;
    for (const std::string_view piece : what)
        size += piece.size();
    std::string& line = lines.emplace_back();
    line.reserve(size);
    for (const std::string_view piece : what)
        line += piece;
    line.append(": ").append(before).append(" -> ").append(after);
}

bool SameBytes(const RoadImage& a, const RoadImage& b, int first, int end) {
    return std::equal(a.bytes().begin() + first, a.bytes().begin() + end,
                      b.bytes().begin() + first);
}

std::string CellWords(Byte cell) {
    if (cell != NormalFormOfCell(cell))
        return RawByteText(cell);
    return std::string(ColourWord(CellColour(cell))) + (CellBright(cell) ? " bright" : "");
}

void DiffField(Lines& lines, const RoadImage& a, const RoadImage& b, TextField field,
               const char* what) {
    if (!SameBytes(a, b, FieldAt(field), FieldAt(field) + FieldWidth(field)))
        AddChange(lines, {what}, QuotedText(FieldBytes(a, field)),
                  QuotedText(FieldBytes(b, field)));
}

void DiffStripes(Lines& lines, const RoadImage& a, const RoadImage& b) {
    for (int s = 0; s < kTextColourCount; ++s) {
        if (a.TextColour(s) == b.TextColour(s))
            continue;
        AddChange(lines,
                  {FieldOfStripe(s) == TextField::RoadName ? "title" : "author", " stripe ",
                   Number(StripeNumber(s))},
                  StripeText(a.TextColour(s)), StripeText(b.TextColour(s)));
    }
}

void DiffPalette(Lines& lines, const RoadImage& a, const RoadImage& b) {
    for (int row = 0; row < kPaletteRowCount; ++row) {
        for (int k = 0; k < kCellsPerRow; ++k) {
            if (a.PaletteCell(row, k) != b.PaletteCell(row, k))
                AddChange(lines, {"palette row ", Number(row), " cell ", Number(k)},
                          CellWords(a.PaletteCell(row, k)), CellWords(b.PaletteCell(row, k)));
        }
    }
}

// Adjacent rows with the same change are one line.
void DiffRoadRows(Lines& lines, const RoadImage& a, const RoadImage& b) {
    for (int row = 0; row < kRoadRowCount;) {
        const Byte before = a.RoadRow(row);
        const Byte after = b.RoadRow(row);
        if (before == after) {
            ++row;
            continue;
        }
        int last = row;
        while (last < kLastRoadRow && a.RoadRow(last + 1) == before && b.RoadRow(last + 1) == after)
            ++last;
        if (row == last)
            AddChange(lines, {"road row ", Number(row)}, RoadRowText(before), RoadRowText(after));
        else
            AddChange(lines, {"road rows ", Number(row), "-", Number(last)}, RoadRowText(before),
                      RoadRowText(after));
        row = last + 1;
    }
}

} // namespace

std::vector<std::string> DiffRoads(const RoadImage& a, const RoadImage& b) {
    Lines lines;
    DiffField(lines, a, b, TextField::RoadName, "title");
    DiffField(lines, a, b, TextField::Author, "author");
    DiffStripes(lines, a, b);
    if (a.BoostColour() != b.BoostColour())
        AddChange(lines, {"boost"}, BoostText(a.BoostColour()), BoostText(b.BoostColour()));
    if (a.RoadLength() != b.RoadLength())
        AddChange(lines, {"length"}, Number(a.RoadLength()), Number(b.RoadLength()));
    if (!SameBytes(a, b, kTimeMinutesAt, kTimeUnitsAt + 1))
        AddChange(lines, {"time"}, GameTimeText(a), GameTimeText(b));
    DiffPalette(lines, a, b);
    DiffRoadRows(lines, a, b);
    return lines;
}

} // namespace brevalt
