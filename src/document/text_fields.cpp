/*
 * Reads a text field as a string, cut at its first zero byte or else at the field's end.
 */
#include "text_fields.h"

#include <algorithm>

namespace brevalt {

std::string FieldText(const RoadImage& image, TextField field) {
    const std::span<const Byte> bytes = FieldBytes(image, field);
    return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), Byte{0}));
}

} // namespace brevalt
