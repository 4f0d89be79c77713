#include "text_rules.h"

#include <algorithm>
#include <span>

namespace brevalt {

namespace {

// Upper-cases one character without ever making two of it. Only a-z need mapping: a
// character of code 128 or more is stored as "." whatever its capital is, even where that
// capital is a plain letter (dotless i, long s), so mapping it would change nothing.
char32_t UpperOf(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

bool IsKept(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return true;
    if (c >= U'0' && c <= U'9')
        return true;
    return c == U' ' || c == U'-' || c == U'.' || c == U'@' || c == U'\'' || c == U'_';
}

bool IsTrimmed(char32_t c) {
    return c <= 32;
}

} // namespace

void StoreFieldText(RoadImage& image, TextField field, std::u32string_view text) {
    const std::span<Byte> bytes = FieldBytes(image, field);

    auto first = std::find_if_not(text.begin(), text.end(), IsTrimmed);
    auto last =
        std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsTrimmed).base();
    const std::size_t length = std::min<std::size_t>(last - first, bytes.size());

    std::fill(bytes.begin(), bytes.end(), Byte{' '});
    auto out = bytes.begin() + (bytes.size() - length) / 2;
    for (auto c = first; c != first + length; ++c) {
        const char32_t upper = UpperOf(*c);
        *out++ = static_cast<Byte>(IsKept(upper) ? upper : U'.');
    }
}

void StepStripeColour(RoadImage& image, int stripe) {
    Byte& byte = image.TextColour(stripe);
    const int next = TextColourOf(byte) % 7 + 1;
    byte = EncodeTextColour(next);
}

std::string WithoutCentringSpaces(const std::string& field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return field.substr(first, field.find_last_not_of(' ') + 1 - first);
}

void StoreTime(RoadImage& image, int minutes, int tens, int units) {
    image.TimeMinutes() = static_cast<Byte>(minutes);
    image.TimeTens() = static_cast<Byte>(tens);
    image.TimeUnits() = static_cast<Byte>(units);
}

} // namespace brevalt
