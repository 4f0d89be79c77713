#pragma once

#include "road_file.h"
#include "text_file.h"

#include <QString>

namespace brevalt {

// Why a file is no road, in a few words for an error line after the file's name: "no such
// file", "not a regular file", "1023 bytes, a road is exactly 1024", "cannot be read:
// Permission denied". Empty when the file was read.
QString ReadErrorText(const RoadFileRead& read);

// Likewise why a file is no road text: "2000000 bytes, a road text is at most 1048576".
QString ReadErrorText(const TextFileRead& read);

} // namespace brevalt
