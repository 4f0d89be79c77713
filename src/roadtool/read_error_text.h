#pragma once

#include "file_reading.h"
#include "road_file.h"

#include <QString>

namespace brevalt {

// Why an input is no road, in a few words for an error line after its name: "not a regular
// file", "1023 bytes, a road is exactly 1024", "more than 1024 bytes, a road is exactly
// 1024", "cannot be read: No such file or directory". Empty when the road was read.
QString RoadReadErrorText(const RoadFileRead& read);

// Likewise why an input is no road text: "2000000 bytes, a road text is at most 1048576".
QString TextReadErrorText(const FileRead& read);

} // namespace brevalt
