#pragma once

// Title, author line, stripe colours and game time. How a text is stored in its field is a
// rule of the field itself (stored_text.h).

#include "road_image.h"
#include "stored_text.h"
#include "text_fields.h"

namespace brevalt {

// The stripe's next colour in the cycle 1..7; black is never chosen.
void StepStripeColour(RoadImage& image, int stripe);

void StoreTime(RoadImage& image, int minutes, int tens, int units);

} // namespace brevalt
