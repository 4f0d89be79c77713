/*
 * A load swaps in the read bytes when there are any and always normalises the palette; a save
 * completes the finish.
 */
#include "road_load_save.h"

#include "finish.h"
#include "palette_normalisation.h"

namespace brevalt {

void LoadRoad(RoadImage& road, const std::optional<RoadImage::Bytes>& read) {
    if (read)
        road = RoadImage(*read);
    NormalisePalette(road);
}

int CompleteRoadForSave(RoadImage& road) {
    return CompleteFinish(road);
}

} // namespace brevalt
