#pragma once

// What a load and a save do to the road besides reading and writing its file: the editor and
// brevalt-road both take them from here, so that a road the tool finishes is the one the
// editor would save.

#include "road_image.h"

#include <optional>

namespace brevalt {

// A load: the bytes read take the road's place, when the read gave them, and the palette is
// normalised (palette_normalisation.h) whatever came of the read, so that a failed load
// leaves the road as it was, normalised.
void LoadRoad(RoadImage& road, const std::optional<RoadImage::Bytes>& read);

// A save, before the road is written: the finish completed (finish.h). Returns the finish
// row.
int CompleteRoadForSave(RoadImage& road);

} // namespace brevalt
