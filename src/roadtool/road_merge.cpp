/*
 * Merges two roads against their common base unit by unit. It starts from a copy of ours and
 * copies in theirs wherever only theirs changed. Units that both sides changed differently become
 * conflicts. Road-row conflicts are collected first and grouped into stretches afterwards, so they
 * follow every other conflict. A length that both sides changed differently is not a conflict; it
 * is recomputed from the merged road's finish at the end.
 */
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
    // Copies the raw bytes at the unit's offset, so every byte of the unit comes from that side,
    // not just the value it reads as.
    std::copy_n(from.bytes().begin() + first, UnitSize(unit), road.bytes().begin() + first);
}

std::string ConflictLine(const std::string& what, const std::string& base, const std::string& ours,
                         const std::string& theirs) {
    return what + ": base " + base + ", ours " + ours + ", theirs " + theirs;
}

std::vector<MergeConflict> RoadRowConflicts(const std::vector<int>& rows, const RoadImage& base,
                                            const RoadImage& ours, const RoadImage& theirs) {
    std::vector<MergeConflict> conflicts;
    for (std::size_t at = 0; at < rows.size();) {
        // One line for adjacent rows on which ours and theirs each keep one value while the
        // base repeats one pattern (a stroke on each side over the finish rows).
        const int first = rows[at];
        // A gap in the row numbers ends the run, so a stretch never spans a row that is not in
        // conflict.
        std::size_t adjacent = 1;
        while (at + adjacent < rows.size() &&
               rows[at + adjacent] == first + static_cast<int>(adjacent))
            ++adjacent;
        // base is the patterned side, and ours and theirs are the steady ones, so their values at
        // first hold for every row of the stretch. For example, rows 100-399 in conflict, with
        // base 3/4/3/..., ours 9 and theirs 12, give one stretch of 300 rows.
        const int length =
            StretchLength(base, {&ours, &theirs}, first, first + static_cast<int>(adjacent));
        const int last = first + length - 1;
        conflicts.push_back(
            {{UnitKind::RoadRow, first},
             last,
             ConflictLine(RoadRowsName(first, last), StretchText(base, first, last),
                          RoadRowText(ours.RoadRow(first)), RoadRowText(theirs.RoadRow(first)))});
        // Advancing by length skips exactly the rows the stretch covered; any later rows of the
        // same adjacent run start the next stretch.
        at += static_cast<std::size_t>(length);
    }
    return conflicts;
}

} // namespace

MergeResult MergeRoads(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs,
                       std::optional<MergeSide> prefer) {
    MergeResult result{ours, {}};
    bool lengthsDiffer = false;
    std::vector<int> conflictingRows;
    for (const Unit& unit : RoadUnits()) {
        const bool oursChanged = !SameUnit(base, ours, unit);
        const bool theirsChanged = !SameUnit(base, theirs, unit);
        if (!theirsChanged || SameUnit(ours, theirs, unit))
            continue; // ours already holds the value
        if (!oursChanged) {
            TakeUnit(result.road, theirs, unit);
            continue;
        }
        // The length is settled after the loop, once every other unit is in place, because it
        // follows the merged finish.
        if (unit.kind == UnitKind::Length) {
            lengthsDiffer = true;
            continue;
        }
        // Without a preference, or when preferring ours, result.road already holds ours' bytes
        // from its initial copy.
        if (prefer == MergeSide::Theirs)
            TakeUnit(result.road, theirs, unit);
        if (unit.kind == UnitKind::RoadRow)
            conflictingRows.push_back(unit.index);
        else
            result.conflicts.push_back(
                {unit, unit.index,
                 ConflictLine(UnitName(unit), UnitValues(base, unit), UnitValues(ours, unit),
                              UnitValues(theirs, unit))});
    }
    // The road rows come last in the text, so their conflicts follow every other.
    for (MergeConflict& conflict : RoadRowConflicts(conflictingRows, base, ours, theirs))
        result.conflicts.push_back(std::move(conflict));
    // This runs last so that FinishRowOf sees the merged road rows.
    if (lengthsDiffer)
        result.road.SetRoadLength(RoadLengthOfFinish(FinishRowOf(result.road)));
    return result;
}

} // namespace brevalt
