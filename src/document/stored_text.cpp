#include "stored_text.h"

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
    const auto first = std::find_if_not(text.begin(), text.end(), IsTrimmed);
    const auto last =
        std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsTrimmed).base();
    std::string stored;
    for (auto c = first; c != last; ++c) {
        const char32_t upper = UpperOf(*c);
        stored += static_cast<char>(IsKept(upper) ? upper : U'.');
    }
    CentreFieldText(image, field, stored);
}

void CentreFieldText(RoadImage& image, TextField field, std::string_view bytes) {
    const std::span<Byte> stored = FieldBytes(image, field);
    const std::size_t first = std::min(bytes.find_first_not_of(' '), bytes.size());
    const std::size_t end = bytes.find_last_not_of(' ') + 1;
    const std::size_t length = std::min<std::size_t>(end > first ? end - first : 0, stored.size());

    std::fill(stored.begin(), stored.end(), Byte{' '});
    std::copy_n(bytes.begin() + first, length, stored.begin() + (stored.size() - length) / 2);
}

std::string WithoutCentringSpaces(const std::string& field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return field.substr(first, field.find_last_not_of(' ') + 1 - first);
}

} // namespace brevalt
