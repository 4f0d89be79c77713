#pragma once

// What brevalt-road's `info` and `check` say about a road, held against the editor's own
// load and save. Each check aborts with a message when it breaks.

#include "road_image.h"

namespace brevalt::fuzz {

// For any 1024 bytes, as the tool reads them from a file: both forms of `info` are well
// formed and carry the title and author line unchanged; `info` puts the finish where a save
// would; `check` lists its findings in order of offset, names a palette byte exactly when
// the load's normalisation would change it and the road length exactly when a save would.
void CheckRoadTool(const RoadImage& file);

// For a road just saved: `info` as above, and the course filled to its last row.
void CheckRoadInfoAfterSave(const RoadImage& saved);

} // namespace brevalt::fuzz
