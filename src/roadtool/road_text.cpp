/*
 * Writes a road as text and reads it back. Dump writes each non-row unit as one line and then the
 * rows through RoadRowLines; build keeps the image only when the reader reports no error.
 */
#include "road_text.h"

#include "road_row_lines.h"
#include "road_units.h"

namespace brevalt {

std::string DumpRoad(const RoadImage& image) {
    std::string text(kRoadTextHeader);
    text += '\n';
    for (const Unit& unit : RoadUnits()) {
        if (unit.kind != UnitKind::RoadRow)
            text += UnitLine(image, unit);
    }
    return text + RoadRowLines(image, 0, kLastRoadRow);
}

BuildResult BuildRoad(std::string_view text) {
    RoadTextRead read = ReadRoadText(text, TextExtent::WholeRoad);
    BuildResult result;
    if (read.errors.empty())
        result.road = read.image;
    result.errors = std::move(read.errors);
    return result;
}

} // namespace brevalt
