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

// Each text has its four stripes, numbered 1 to 4 from the top as the user counts them.
// StripeOf gives the text colour byte (0-7) of stripe `number` of `field`'s text.
constexpr int StripeOf(TextField field, int number) {
    return (field == TextField::RoadName ? 0 : kStripesPerText) + number - 1;
}
constexpr TextField FieldOfStripe(int stripe) {
    return stripe < kStripesPerText ? TextField::RoadName : TextField::Author;
}
constexpr int StripeNumber(int stripe) {
    return stripe % kStripesPerText + 1;
}

} // namespace brevalt
