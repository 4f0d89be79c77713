#pragma once

#include "road_image.h"

namespace brevalt {

// The road every session starts from: a complete road with an empty course.
RoadImage NewRoad();

} // namespace brevalt
