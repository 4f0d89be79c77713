#pragma once

// How a text is stored in its field, the title's or the author line's: the rule the editor
// applies when the user leaves a text box, and that a road can be held against.

#include "road_image.h"
#include "text_fields.h"

#include <string>
#include <string_view>

namespace brevalt {

// Stores `text` into its field: upper-cased character by character, trimmed of codes 32 and
// below at both ends, every character outside A-Z, 0-9, space and - . @ ' _ made ".", and
// centred as CentreFieldText centres. A text longer than the field keeps its first
// characters. `text` holds one entry per code point, which is how the edit boxes count their
// limit: a character made of a UTF-16 pair is one character and one ".".
void StoreFieldText(RoadImage& image, TextField field, std::u32string_view text);

// Puts `bytes` into the field as they are, centred among spaces: without the spaces around
// them, cut to the field's width keeping the first ones, the odd spare space to the right.
void CentreFieldText(RoadImage& image, TextField field, std::string_view bytes);

// A stored field without the spaces that centre it: what the user typed, as far as the rule
// kept it. Storing it again centres it again.
std::string WithoutCentringSpaces(const std::string& field);

} // namespace brevalt
