/*
 * Turns Latin-1 bytes into a quoted JSON string, one byte at a time, with the same escaping as the
 * info text's quoting.
 */
#include "json_text.h"

#include <cstdio>

namespace brevalt {

namespace {

// C1 bytes (0x80-0x9F) count as controls, so they are escaped before the UTF-8 branch can encode
// them.
bool IsControl(unsigned char c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

std::string JsonString(std::string_view latin1) {
    std::string json = "\"";
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += ch;
        } else if (IsControl(c)) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            json += escape;
        } else if (c >= 0x80) {
            // Latin-1 is the first 256 code points: two UTF-8 bytes each from 128 on.
            json += static_cast<char>(0xC0 | c >> 6);
            json += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            json += ch;
        }
    }
    json += '"';
    return json;
}

} // namespace brevalt
