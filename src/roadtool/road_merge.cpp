#include "road_merge.h"

#include "finish.h"
#include "road_stretches.h"
#include "road_text_values.h"
#include "road_units.h"

#include <algorithm>

namespace brevalt {

namespace {

void TakeUnit(RoadImage& road, const RoadImage& from, Unit unit) {
    const int first = UnitAt(unit);
    std::copy_n(from.bytes().begin() + first, UnitSize(unit), road.bytes().begin() + first);
}

std::string ConflictLine(const std::string& what, const std::string& base, const std::string& ours,
                         const std::string& theirs) {
    return what + ": base " + base + ", ours " + ours + ", theirs " + theirs;
}

std::vector<std::string> RoadRowConflicts(const std::vector<int>& rows, const RoadImage& base,
                                          const RoadImage& ours, const RoadImage& theirs) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < rows.size();) {
        // One line for adjacent rows on which ours and theirs each keep one value while the
        // base repeats one pattern (a stroke on each side over the finish rows).
        const int first = rows[at];
        std::size_t adjacent = 1;
        while (at + adjacent < rows.size() &&
               rows[at + adjacent] == first + static_cast<int>(adjacent))
            ++adjacent;
        const int length =
            StretchLength(base, {&ours, &theirs}, first, first + static_cast<int>(adjacent));
        const int last = first + length - 1;
        lines.push_back(ConflictLine(RoadRowsName(first, last), StretchText(base, first, last),
                                     RoadRowText(ours.RoadRow(first)),
                                     RoadRowText(theirs.RoadRow(first))));
        at += static_cast<std::size_t>(length);
    }
    return lines;
}

} // namespace

MergeResult MergeRoads(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs,
                       std::optional<MergeSide> prefer) {
    MergeResult result{ours, {}};
    bool lengthOnBothSides = false;
    std::vector<int> conflictingRows;
    for (const Unit& unit : RoadUnits()) {
        const bool oursChanged = !SameUnit(base, ours, unit);
        const bool theirsChanged = !SameUnit(base, theirs, unit);
        if (oursChanged && theirsChanged && unit.kind == UnitKind::Length) {
            lengthOnBothSides = true;
            continue;
        }
        if (!theirsChanged || SameUnit(ours, theirs, unit))
            continue; // ours already holds the value
        if (!oursChanged) {
            TakeUnit(result.road, theirs, unit);
            continue;
        }
        if (prefer == MergeSide::Theirs)
            TakeUnit(result.road, theirs, unit);
        if (unit.kind == UnitKind::RoadRow)
            conflictingRows.push_back(unit.index);
        else
            result.conflicts.push_back(ConflictLine(UnitName(unit), UnitValues(base, unit),
                                                    UnitValues(ours, unit),
                                                    UnitValues(theirs, unit)));
    }
    // The road rows come last in the text, so their lines follow every other.
    for (std::string& line : RoadRowConflicts(conflictingRows, base, ours, theirs))
        result.conflicts.push_back(std::move(line));
    if (lengthOnBothSides)
        result.road.SetRoadLength(RoadLengthOfFinish(FinishRowOf(result.road)));
    return result;
}

} // namespace brevalt
