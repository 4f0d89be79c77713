#pragma once

#include <string>
#include <string_view>

namespace brevalt {

// `latin1` as a quoted JSON string in UTF-8: quotes and backslashes escaped, control
// characters (C0, DEL and C1) as \u escapes, the other bytes of 128 and up as the UTF-8 of
// the Latin-1 character they stand for.
std::string JsonString(std::string_view latin1);

} // namespace brevalt
