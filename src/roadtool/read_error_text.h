#pragma once

#include "road_file.h"

#include <QString>

namespace brevalt {

// Why a file is no road, in a few words for an error line after the file's name: "no such
// file", "not a regular file", "1023 bytes, a road is exactly 1024", "cannot be read:
// Permission denied". Empty when the file was read.
QString ReadErrorText(const RoadFileRead& read);

} // namespace brevalt
