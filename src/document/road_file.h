#pragma once

#include "road_image.h"

#include <QString>
#include <optional>

namespace brevalt {

// Reads a road file: the 1024 bytes of a regular file (or of a link to one) that is exactly
// 1024 bytes long. Anything else - a missing file, a folder, a FIFO, a device, another size,
// a short read - gives nothing. Never blocks on a FIFO. The caller's image is only replaced
// from a complete read, so a failed load never leaves half a road behind.
std::optional<RoadImage::Bytes> ReadRoadFile(const QString& path);

// Writes the image as a road file of exactly 1024 bytes. The new content goes to a
// temporary file that replaces the old one only once it is completely written, so on any
// failure (full disk included) the old file stays as it was. A new file gets the ordinary
// mode (0666 less the umask); an existing one keeps its mode. A path naming something other
// than a regular file (a folder, a FIFO, a device) is refused rather than replaced.
bool WriteRoadFile(const QString& path, const RoadImage& image);

} // namespace brevalt
