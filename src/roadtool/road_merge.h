#pragma once

// What `brevalt-road merge` makes of two roads that both came from a third: a three-way merge
// by meaning, unit by unit, the units being the road text's lines.

#include "road_image.h"

#include <optional>
#include <string>
#include <vector>

namespace brevalt {

enum class MergeSide { Ours, Theirs };

struct MergeResult {
    RoadImage road;
    // One line for each unit both sides changed to different values, in the order of the
    // text: "road row 120 (course 111): base 3, ours 9, theirs 12". Adjacent road rows in
    // conflict are one line when ours and theirs each keep one value on them and the base
    // repeats one pattern of at most two, as diff groups them:
    // "road rows 100-399 (course 91-390): base 3/4, ours 9, theirs 12".
    std::vector<std::string> conflicts;
};

// Each unit of the text (the title, the author line, the stripes of each, the boost, the
// length, the time, each palette row, each road row) that one side changed takes that side's
// value; one both changed alike takes it too. One both changed to different values is a
// conflict: the road keeps `prefer`'s value for it, ours when nothing is preferred. The
// length is the exception: where both changed it, alike or not, the road takes the length a
// save of the merged road would write, and that is no conflict.
MergeResult MergeRoads(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs,
                       std::optional<MergeSide> prefer);

} // namespace brevalt
