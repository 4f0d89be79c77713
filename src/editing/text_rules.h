#pragma once

// Title, author line, stripe colours and game time.

#include "road_image.h"
#include "text_fields.h"

#include <string>
#include <string_view>

namespace brevalt {

// Stores `text` into its field: upper-cased character by character, trimmed of codes 32 and
// below at both ends, every character outside A-Z, 0-9, space and - . @ ' _ made ".", and
// centred among spaces, the odd spare space to the right. A text longer than the field keeps
// its first characters. `text` holds one entry per code point, which is how the edit boxes
// count their limit: a character made of a UTF-16 pair is one character and one ".".
void StoreFieldText(RoadImage& image, TextField field, std::u32string_view text);

// The stripe's next colour in the cycle 1..7; black is never chosen.
void StepStripeColour(RoadImage& image, int stripe);

// A stored field without the spaces that centre it: what the user typed, as far as the rule
// kept it. Storing it again centres it again.
std::string WithoutCentringSpaces(const std::string& field);

void StoreTime(RoadImage& image, int minutes, int tens, int units);

} // namespace brevalt
