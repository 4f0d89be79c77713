/*
 * Writes road rows as their `road` unit lines and reads them back through the part-text reader,
 * keeping only the rows some line gave.
 */
#include "road_row_lines.h"

#include "road_units.h"

namespace brevalt {

std::string RoadRowLines(const RoadImage& image, int first, int last) {
    std::string lines;
    for (int row = first; row <= last; ++row)
        lines += UnitLine(image, {UnitKind::RoadRow, row});
    return lines;
}

RoadRowsRead ReadRoadRowLines(std::string_view text) {
    RoadTextRead read = ReadRoadText(text, TextExtent::Part);
    RoadRowsRead rows;
    rows.errors = std::move(read.errors);
    // On any error no row is kept, so a paste is all or nothing.
    if (!rows.errors.empty())
        return rows;
    for (int row = 0; row < kRoadRowCount; ++row) {
        if (read.roadRowLines[row] != 0)
            rows.rows.push_back({row, read.image.RoadRow(row)});
    }
    return rows;
}

} // namespace brevalt
