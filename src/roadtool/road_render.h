#pragma once

// The whole road as a picture: what the road grid shows, all 762 rows at once.

#include "road_image.h"

#include <QImage>

namespace brevalt {

inline constexpr int kDefaultRenderScale = 8;
inline constexpr int kMinRenderScale = 1;
inline constexpr int kMaxRenderScale = 64;

// A picture 5 x scale pixels wide and 762 x scale high, road row 0 at the bottom. Cell k of
// road row i is a scale x scale square in the colour the road grid shows for it, each cell
// by its own bright flag. Nothing else is drawn. Throws std::out_of_range for a scale outside
// kMinRenderScale..kMaxRenderScale. Needs no application object.
QImage RenderRoad(const RoadImage& image, int scale);

} // namespace brevalt
