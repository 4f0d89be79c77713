#include "road_merge_text.h"

#include "road_text_form.h"
#include "road_text_values.h"
#include "road_units.h"

namespace brevalt {

namespace {

// The conflict's line as `side` has it: the unit's own line, or for a stretch of road rows
// one line for all of them, which a side holds one value on.
std::string SideLine(const RoadImage& side, const MergeConflict& conflict) {
    if (conflict.unit.kind != UnitKind::RoadRow || conflict.lastRow == conflict.unit.index)
        return UnitLine(side, conflict.unit);
    return "road " + NumberRange(conflict.unit.index, conflict.lastRow) + ": " +
           RoadRowText(side.RoadRow(conflict.unit.index)) + "\n";
}

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

} // namespace

std::string MarkedMergeText(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs) {
    const MergeResult merged = MergeRoads(base, ours, theirs, std::nullopt);
    const RoadImage oursKept = MergeRoads(base, ours, theirs, MergeSide::Ours).road;
    const RoadImage theirsKept = MergeRoads(base, ours, theirs, MergeSide::Theirs).road;
    std::string text;
    const auto mark = [&text](const std::string& oursLine, const std::string& theirsLine) {
        AppendLine(text, kOursMarker);
        text += oursLine;
        AppendLine(text, kSidesMarker);
        text += theirsLine;
        AppendLine(text, kTheirsMarker);
    };
    AppendLine(text, kRoadTextHeader);
    auto conflict = merged.conflicts.begin();
    int stretchLast = -1; // the last road row of the stretch in conflict just written
    for (const Unit& unit : RoadUnits()) {
        if (conflict != merged.conflicts.end() && conflict->unit == unit) {
            mark(SideLine(ours, *conflict), SideLine(theirs, *conflict));
            if (unit.kind == UnitKind::RoadRow)
                stretchLast = conflict->lastRow;
            ++conflict;
        } else if (unit.kind == UnitKind::Length && !SameUnit(oursKept, theirsKept, unit)) {
            mark(UnitLine(oursKept, unit), UnitLine(theirsKept, unit));
        } else if (unit.kind != UnitKind::RoadRow || unit.index > stretchLast) {
            text += UnitLine(merged.road, unit);
        }
    }
    return text;
}

} // namespace brevalt
