#pragma once

// What `brevalt-road merge` makes of two roads that both came from a third: a three-way merge
// by meaning, unit by unit, the units being the road text's lines.

#include "road_image.h"
#include "road_units.h"

#include <optional>
#include <string>
#include <vector>

namespace brevalt {

enum class MergeSide { Ours, Theirs };

// A unit that both sides changed to different values, or a stretch of road rows that are.
struct MergeConflict {
    Unit unit;       // the unit; for road rows, the first row of the stretch
    int lastRow = 0; // for road rows, the last row of the stretch; else unit.index
    // As the listing tells it: "road row 120 (course 111): base 3, ours 9, theirs 12".
    std::string line;
};

struct MergeResult {
    RoadImage road;
    // The conflicts in the order of the text. Adjacent road rows of one zone in conflict are
    // one stretch when ours and theirs each keep one value on them and the base repeats one
    // pattern of at most two, as diff groups them:
    // "road rows 100-399 (course 91-390): base 3/4, ours 9, theirs 12".
    std::vector<MergeConflict> conflicts;
};

// Each unit of the text (the title, the author line, the stripes of each, the boost, the
// length, the time, each palette row, each road row) that one side changed takes that side's
// value; one both changed alike takes it too, so that two equal sides merge into themselves,
// byte for byte. One both changed to different values is a conflict: the road keeps
// `prefer`'s value for it, ours when nothing is preferred. The length is the exception: where
// both changed it to different values, the road takes the length a save of the merged road
// would write, and that is no conflict.
MergeResult MergeRoads(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs,
                       std::optional<MergeSide> prefer);

} // namespace brevalt
