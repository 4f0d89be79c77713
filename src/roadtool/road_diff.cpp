#include "road_diff.h"

#include "finish.h"
#include "road_text_values.h"
#include "text_fields.h"

#include <algorithm>

namespace brevalt {

namespace {

using Lines = std::vector<std::string>;

constexpr int kStripesPerText = kTextColourCount / 2;

std::string Number(int value) {
    return std::to_string(value);
}

void AddChange(Lines& lines, const std::string& what, const std::string& before,
               const std::string& after) {
    if (before != after)
        lines.push_back(what + ": " + before + " -> " + after);
}

std::string CellWords(Byte cell) {
    if (cell != NormalFormOfCell(cell))
        return RawByteText(cell);
    return std::string(ColourWord(CellColour(cell))) + (CellBright(cell) ? " bright" : "");
}

void DiffField(Lines& lines, const RoadImage& a, const RoadImage& b, TextField field,
               const char* what) {
    const std::span<const Byte> before = FieldBytes(a, field);
    const std::span<const Byte> after = FieldBytes(b, field);
    if (!std::equal(before.begin(), before.end(), after.begin()))
        lines.push_back(std::string(what) + ": " + QuotedText(before) + " -> " + QuotedText(after));
}

void DiffStripes(Lines& lines, const RoadImage& a, const RoadImage& b) {
    for (int s = 0; s < kTextColourCount; ++s) {
        const std::string what = std::string(s < kStripesPerText ? "title" : "author") +
                                 " stripe " + Number(s % kStripesPerText);
        AddChange(lines, what, StripeText(a.TextColour(s)), StripeText(b.TextColour(s)));
    }
}

void DiffPalette(Lines& lines, const RoadImage& a, const RoadImage& b) {
    for (int row = 0; row < kPaletteRowCount; ++row) {
        for (int k = 0; k < kCellsPerRow; ++k)
            AddChange(lines, "palette row " + Number(row) + " cell " + Number(k),
                      CellWords(a.PaletteCell(row, k)), CellWords(b.PaletteCell(row, k)));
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
        const std::string rows = row == last ? "road row " + Number(row)
                                             : "road rows " + Number(row) + "-" + Number(last);
        AddChange(lines, rows, RoadRowText(before), RoadRowText(after));
        row = last + 1;
    }
}

} // namespace

std::vector<std::string> DiffRoads(const RoadImage& a, const RoadImage& b) {
    Lines lines;
    DiffField(lines, a, b, TextField::RoadName, "title");
    DiffField(lines, a, b, TextField::Author, "author");
    DiffStripes(lines, a, b);
    AddChange(lines, "boost", BoostText(a.BoostColour()), BoostText(b.BoostColour()));
    AddChange(lines, "length", Number(a.RoadLength()), Number(b.RoadLength()));
    AddChange(lines, "time", GameTimeText(a), GameTimeText(b));
    DiffPalette(lines, a, b);
    DiffRoadRows(lines, a, b);
    return lines;
}

} // namespace brevalt
