#pragma once

// The road's two texts, the title and the author line: fixed-width fields of one byte a
// character, with no terminator and no length.

#include "road_image.h"

#include <span>
#include <string>

namespace brevalt {

enum class TextField { RoadName, Author };

constexpr int FieldAt(TextField field) {
    return field == TextField::RoadName ? kRoadNameAt : kAuthorAt;
}

constexpr int FieldWidth(TextField field) {
    return field == TextField::RoadName ? kRoadNameWidth : kAuthorWidth;
}

inline std::span<const Byte> FieldBytes(const RoadImage& image, TextField field) {
    return std::span<const Byte>(image.bytes()).subspan(FieldAt(field), FieldWidth(field));
}

inline std::span<Byte> FieldBytes(RoadImage& image, TextField field) {
    return std::span<Byte>(image.bytes()).subspan(FieldAt(field), FieldWidth(field));
}

// The field's text as it reads: one Latin-1 character a byte, up to the first zero byte.
std::string FieldText(const RoadImage& image, TextField field);

} // namespace brevalt
