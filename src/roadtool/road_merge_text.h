#pragma once

// A merge as a road text, for a hand to settle its conflicts in any text editor: what
// `brevalt-road merge --text` writes.

#include "road_image.h"
#include "road_merge.h"

#include <string>

namespace brevalt {

// The dump of MergeRoads(base, ours, theirs) (road_text.h), in which each conflict stands as
// ours and theirs between the markers git puts around a conflict in a text, each side the
// conflict's one line:
//   <<<<<<< ours
//   road 120: 9
//   =======
//   road 120: 12
//   >>>>>>> theirs
// A stretch of road rows in conflict, one line of the listing, is one line on each side,
// "road 100-399: 9". Where the two sides changed the length differently, the finish rule
// gives it, and the conflicts may decide where the finish falls: when the road with every
// conflict settled as ours and the one settled as theirs get different lengths so, the length
// too stands between markers, each side the length that side's road gets. Every other unit is
// the merged road's line, in its place. Settled by keeping one side's line of each conflict
// and deleting the marker lines, the text builds the very road merge --prefer writes for that
// side; while a marker is left, build refuses it.
std::string MarkedMergeText(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs);

} // namespace brevalt
