#pragma once

// Stretches of road rows as people think of them, for diff and merge: adjacent rows that a
// stroke painted over one pattern, such as the finish's checker pair, told as one.

#include "road_image.h"

#include <initializer_list>
#include <string>

namespace brevalt {

// How many road rows from `first` on, before `end` and within the zone of `first` (the start
// zone, the course or the end rows), make one stretch: on each of the `steady` images every
// row holds the value it holds at `first`, while `patterned` repeats its values at `first` and
// `first + 1` in turn. A pattern of two values takes three rows to show that it repeats: a
// shorter one is a stretch of one row. At least 1 when first < end.
int StretchLength(const RoadImage& patterned, std::initializer_list<const RoadImage*> steady,
                  int first, int end);

// What a stretch of road rows `first` to `last` holds, told in one value: its first row's,
// or the first two rows' when they differ, as "3/4", for a stretch that alternates them.
std::string StretchText(const RoadImage& image, int first, int last);

} // namespace brevalt
