#pragma once

// Road files: exactly 1024 bytes, read as a load reads them and written as a save writes them.

#include "file_reading.h"
#include "file_writing.h"
#include "road_image.h"

#include <QString>

#include <optional>

namespace brevalt {

// What a road file is: a file of exactly 1024 bytes.
inline constexpr SizeLimit kRoadFileSize{SizeRule::Exactly, kImageSize};

struct RoadFileRead {
    std::optional<RoadImage::Bytes> bytes; // present exactly when error is None
    FileError error = FileError::None;     // as FileRead's; never TooLarge
    qint64 size = -1;                      // as FileRead's
    bool moreThanSize = false;             // as FileRead's
    QString reason;                        // as FileRead's
};

// The road in a read made with kRoadFileSize.
RoadFileRead RoadOf(const FileRead& read);

// Reads a road file: the 1024 bytes of a regular file (or of a link to one) that is exactly
// 1024 bytes long. Anything else - a missing file, a folder, a FIFO, a device, another size,
// a short read - gives no bytes and the reason. Never blocks on a FIFO. The caller's image
// is only replaced from a complete read, so a failed load never leaves half a road behind.
RoadFileRead ReadRoadFileWithReason(const QString& path);

// The bytes of ReadRoadFileWithReason, for callers that need no reason.
std::optional<RoadImage::Bytes> ReadRoadFile(const QString& path);

// Writes the image as a road file of exactly 1024 bytes, by WriteFileAtomically.
FileWrite WriteRoadFileWithReason(const QString& path, const RoadImage& image);
bool WriteRoadFile(const QString& path, const RoadImage& image);

} // namespace brevalt
