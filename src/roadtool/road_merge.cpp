#include "road_merge.h"

#include "finish.h"
#include "road_text_values.h"
#include "road_units.h"

#include <algorithm>

namespace brevalt {

namespace {

bool SameUnit(const RoadImage& a, const RoadImage& b, Unit unit) {
    const int first = UnitAt(unit);
    return std::equal(a.bytes().begin() + first, a.bytes().begin() + first + UnitSize(unit),
                      b.bytes().begin() + first);
}

void TakeUnit(RoadImage& road, const RoadImage& from, Unit unit) {
    const int first = UnitAt(unit);
    std::copy_n(from.bytes().begin() + first, UnitSize(unit), road.bytes().begin() + first);
}

std::string ConflictLine(const std::string& what, const std::string& base, const std::string& ours,
                         const std::string& theirs) {
    return what + ": base " + base + ", ours " + ours + ", theirs " + theirs;
}

// How many of the conflicting road rows from `at` on make one line: adjacent rows on which
// ours and theirs each keep one value while the base repeats one pattern of at most two (a
// stroke on each side over the finish rows 3 and 4); two values take three rows to show that
// they repeat.
std::size_t StretchLength(const std::vector<int>& rows, std::size_t at, const RoadImage& base,
                          const RoadImage& ours, const RoadImage& theirs) {
    const int first = rows[at];
    std::size_t length = 1;
    while (at + length < rows.size() && rows[at + length] == first + static_cast<int>(length)) {
        const int row = first + static_cast<int>(length);
        if (ours.RoadRow(row) != ours.RoadRow(first) ||
            theirs.RoadRow(row) != theirs.RoadRow(first) ||
            base.RoadRow(row) != base.RoadRow(first + static_cast<int>(length % 2)))
            break;
        ++length;
    }
    const bool twoValues = length > 1 && base.RoadRow(first) != base.RoadRow(first + 1);
    return twoValues && length < 3 ? 1 : length;
}

std::vector<std::string> RoadRowConflicts(const std::vector<int>& rows, const RoadImage& base,
                                          const RoadImage& ours, const RoadImage& theirs) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < rows.size();) {
        const std::size_t length = StretchLength(rows, at, base, ours, theirs);
        const int first = rows[at];
        const int last = first + static_cast<int>(length) - 1;
        lines.push_back(ConflictLine(RoadRowsName(first, last), StretchText(base, first, last),
                                     RoadRowText(ours.RoadRow(first)),
                                     RoadRowText(theirs.RoadRow(first))));
        at += length;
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
