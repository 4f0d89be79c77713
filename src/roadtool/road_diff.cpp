/*
 * Compares two road images part by part in the order of the road text and records each mismatch as
 * a Difference, then renders the differences as lines or as one JSON object. DiffRoads calls the
 * per-part helpers in a fixed sequence, so the list comes out in the text's order. DiffLines and
 * DiffJson both name items through What, so a line and its JSON "what" always agree. Changed road
 * rows are grouped into stretches by StretchLength, and StretchText gives each stretch's old and
 * new values.
 */
#include "road_diff.h"

#include "road_stretches.h"
#include "road_text_values.h"
#include "road_units.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace brevalt {

namespace {

using Differences = std::vector<Difference>;

// The unit as one difference when its bytes differ.
void DiffUnit(Differences& differences, const RoadImage& a, const RoadImage& b, Unit unit,
              DiffItem item) {
    // SameUnit compares the unit's stored bytes, so the unit counts as changed whenever any byte
    // differs; first and second stay 0 because these items need no position.
    if (!SameUnit(a, b, unit))
        differences.push_back({item, 0, 0, UnitValues(a, unit), UnitValues(b, unit)});
}

void DiffStripes(Differences& differences, const RoadImage& a, const RoadImage& b) {
    // Each text colour byte is compared on its own, so two changed stripes give two differences,
    // each with its byte index s in first.
    for (int s = 0; s < kTextColourCount; ++s) {
        if (a.TextColour(s) != b.TextColour(s))
            differences.push_back(
                {DiffItem::Stripe, s, 0, StripeText(a.TextColour(s)), StripeText(b.TextColour(s))});
    }
}

void DiffPalette(Differences& differences, const RoadImage& a, const RoadImage& b) {
    // Cells are compared one at a time, so a palette row with three changed cells gives three
    // differences, ordered by row and then by cell.
    for (int row = 0; row < kPaletteRowCount; ++row) {
        for (int k = 0; k < kCellsPerRow; ++k) {
            if (a.PaletteCell(row, k) != b.PaletteCell(row, k))
                differences.push_back({DiffItem::PaletteCell, row, k,
                                       CellText(a.PaletteCell(row, k)),
                                       CellText(b.PaletteCell(row, k))});
        }
    }
}

// The stretch of changed rows from `row` on: one side keeps one value, the other repeats a
// pattern of one or two. The longer reading wins.
int ChangedStretchLength(const RoadImage& a, const RoadImage& b, int row) {
    // The row at `row` is known to differ, and end stops at the first later row that matches
    // again, so a stretch never covers an unchanged row.
    int end = row + 1;
    while (end < kRoadRowCount && a.RoadRow(end) != b.RoadRow(end))
        ++end;
    // Either side may be the one that repeats a pattern. For old finish rows 3/4/3/4 painted over
    // with 9, a holds the pattern and b is steady, so both readings are tried and the longer one
    // wins. StretchLength also clips the stretch at the zone's end and returns 1 for a two-value
    // pattern shorter than three rows.
    return std::max(StretchLength(a, {&b}, row, end), StretchLength(b, {&a}, row, end));
}

void DiffRoadRows(Differences& differences, const RoadImage& a, const RoadImage& b) {
    for (int row = 0; row < kRoadRowCount;) {
        if (a.RoadRow(row) == b.RoadRow(row)) {
            ++row;
            continue;
        }
        // last is inclusive, and because the length is at least 1, row always moves past last and
        // the loop ends.
        const int last = row + ChangedStretchLength(a, b, row) - 1;
        differences.push_back(
            {DiffItem::RoadRows, row, last, StretchText(a, row, last), StretchText(b, row, last)});
        row = last + 1;
    }
}

// Gives the name used both in the line and in the JSON "what". Titles and other single units are
// named by UnitName, while stripes, palette cells and road rows pass their stored positions.
std::string What(const Difference& difference) {
    switch (difference.item) {
    case DiffItem::Title:
        return UnitName({UnitKind::Title});
    case DiffItem::Author:
        return UnitName({UnitKind::Author});
    case DiffItem::Stripe:
        return StripeName(difference.first);
    case DiffItem::Boost:
        return UnitName({UnitKind::Boost});
    case DiffItem::Length:
        return UnitName({UnitKind::Length});
    case DiffItem::Time:
        return UnitName({UnitKind::Time});
    case DiffItem::PaletteCell:
        return PaletteCellName(difference.first, difference.second);
    case DiffItem::RoadRows:
        return RoadRowsName(difference.first, difference.second);
    }
    // Reached only for a DiffItem value outside the listed enumerators, which then gets an empty
    // name.
    return {};
}

// Gives the fixed key words for the JSON "item"; unlike What, they carry no positions.
const char* ItemWord(DiffItem item) {
    switch (item) {
    case DiffItem::Title:
        return "title";
    case DiffItem::Author:
        return "author";
    case DiffItem::Stripe:
        return "stripe";
    case DiffItem::Boost:
        return "boost";
    case DiffItem::Length:
        return "length";
    case DiffItem::Time:
        return "time";
    case DiffItem::PaletteCell:
        return "palette cell";
    case DiffItem::RoadRows:
        return "road rows";
    }
    return "";
}

// Texts are read as Latin-1, so each byte of a title or author becomes exactly one character and
// is not decoded as UTF-8.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The order of these calls fixes the order of the result and matches the road text.
std::vector<Difference> DiffRoads(const RoadImage& a, const RoadImage& b) {
    Differences differences;
    DiffUnit(differences, a, b, {UnitKind::Title}, DiffItem::Title);
    DiffUnit(differences, a, b, {UnitKind::Author}, DiffItem::Author);
    DiffStripes(differences, a, b);
    DiffUnit(differences, a, b, {UnitKind::Boost}, DiffItem::Boost);
    DiffUnit(differences, a, b, {UnitKind::Length}, DiffItem::Length);
    DiffUnit(differences, a, b, {UnitKind::Time}, DiffItem::Time);
    DiffPalette(differences, a, b);
    DiffRoadRows(differences, a, b);
    return differences;
}

std::string DifferenceLine(const Difference& difference) {
    return What(difference) + ": " + difference.before + " -> " + difference.after;
}

std::vector<std::string> DiffLines(const RoadImage& a, const RoadImage& b) {
    std::vector<std::string> lines;
    for (const Difference& difference : DiffRoads(a, b))
        lines.push_back(DifferenceLine(difference));
    return lines;
}

std::string DiffJson(const std::vector<Difference>& differences) {
    QJsonArray list;
    for (const Difference& difference : differences) {
        QJsonObject object{{"item", ItemWord(difference.item)},
                           {"what", Latin1(What(difference))},
                           {"old", Latin1(difference.before)},
                           {"new", Latin1(difference.after)}};
        // Position keys are added per item so that scripts need not parse "what"; items without a
        // position keep only the four common keys.
        switch (difference.item) {
        case DiffItem::Stripe:
            object["text"] = Latin1(FieldName(FieldOfStripe(difference.first)));
            object["stripe"] = StripeNumber(difference.first);
            break;
        case DiffItem::PaletteCell:
            object["palette_row"] = difference.first;
            object["cell"] = difference.second;
            break;
        case DiffItem::RoadRows: {
            object["first_row"] = difference.first;
            object["last_row"] = difference.second;
            // CourseNumbersOf gives nothing for stretches outside the course, so start-zone rows
            // and end rows get no course keys.
            if (const std::optional<CourseNumbers> course =
                    CourseNumbersOf(difference.first, difference.second)) {
                object["first_course"] = course->first;
                object["last_course"] = course->last;
            }
            break;
        }
        default:
            break;
        }
        list.append(object);
    }
    // Compact output contains no line breaks, so the object stays on one line and the single
    // newline is appended afterwards.
    const QByteArray json =
        QJsonDocument(QJsonObject{{"differences", list}}).toJson(QJsonDocument::Compact);
    return json.toStdString() + "\n";
}

} // namespace brevalt
