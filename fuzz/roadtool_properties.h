#pragma once

// What brevalt-road's `info` and `check` say about a road, held against the editor's own
// load and save, and its road text and diff held against the bytes. Each check aborts with a
// message when it breaks.

#include "road_image.h"

#include <optional>
#include <string_view>

namespace brevalt::fuzz {

// For any 1024 bytes, as the tool reads them from a file: both forms of `info` are well
// formed and carry the title and author line unchanged; `info` puts the finish where a save
// would; `check` lists its findings in order of offset, names a palette byte exactly when
// the load's normalisation would change it and the road length exactly when a save would.
void CheckRoadTool(const RoadImage& file);

// For a road just saved: `info` as above, and the course filled to its last row.
void CheckRoadInfoAfterSave(const RoadImage& saved);

// For any 1024 bytes, as the tool reads them from a file: the road text of them builds back
// to the same bytes, and the text of that build is the same text.
void CheckRoadText(const RoadImage& file);

// For any text, as build reads it: every error names a line of the text, in order, in one
// line of printable text, and a road comes back exactly when there is no error; an error about
// a conflict marker is the text's only one, and a text that builds holds no marker line.
// Returns the road.
std::optional<RoadImage> CheckBuild(std::string_view text);

// For any text, as a paste of road rows reads it: the errors as CheckBuild's, no rows where
// there is an error, the rows given lowest first, each once; and for a text that builds into
// `built`, no error and every road row as `built` holds it.
void CheckRoadRowLines(std::string_view text, const std::optional<RoadImage>& built);

// For a road as loaded and the road after the user's actions on it: their diff is empty
// exactly when their bytes are equal, and otherwise has no more lines than differing bytes,
// each one line of printable text; no stretch of road rows reaches from one zone into another.
void CheckRoadDiff(const RoadImage& loaded, const RoadImage& edited);

// For any two roads made from a base: a merge of two equal sides is that side, byte for byte,
// with no conflict; the merge as a marked text, settled to either side by deleting the other
// side's lines and the markers, builds what merge --prefer writes for that side, and while its
// markers are there it builds nothing, its one error on the first marker's line.
void CheckRoadMerge(const RoadImage& base, const RoadImage& ours, const RoadImage& theirs);

} // namespace brevalt::fuzz
