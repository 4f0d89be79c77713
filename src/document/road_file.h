#pragma once

#include "road_image.h"

#include <QString>
#include <optional>

namespace brevalt {

// Why a road file could not be read.
enum class ReadError {
    None,
    Missing,        // nothing at the path, or a link to nothing
    NotRegularFile, // a folder, a FIFO, a device, a socket
    WrongSize,      // a regular file of another size than a road's
    Unreadable,     // no permission, an I/O error, or it shrank while being read
};

struct RoadFileRead {
    std::optional<RoadImage::Bytes> bytes; // present exactly when error is None
    ReadError error = ReadError::None;
    qint64 size = -1; // the file's size, when it is a regular file
    // For Unreadable: what the failing call said ("Permission denied"), as strerror words it.
    QString reason;
};

// How a write ended. A failed one carries what the failing call said ("No space left on
// device", "Permission denied", "Is a directory"), as strerror words it.
struct FileWrite {
    bool written = false;
    QString reason;
};

// Reads a road file: the 1024 bytes of a regular file (or of a link to one) that is exactly
// 1024 bytes long. Anything else - a missing file, a folder, a FIFO, a device, another size,
// a short read - gives no bytes and the reason. Never blocks on a FIFO. The caller's image
// is only replaced from a complete read, so a failed load never leaves half a road behind.
RoadFileRead ReadRoadFileWithReason(const QString& path);

// The bytes of ReadRoadFileWithReason, for callers that need no reason.
std::optional<RoadImage::Bytes> ReadRoadFile(const QString& path);

// Writes `bytes` to a temporary file beside `path` that replaces the old one only once it is
// completely written, so on any failure (full disk included) the old file stays as it was and
// no new one appears. A new file gets the ordinary mode (0666 less the umask); an existing
// one keeps its mode. A path naming something other than a regular file (a folder, a FIFO, a
// device) is refused rather than replaced.
FileWrite WriteFileAtomicallyWithReason(const QString& path, const QByteArray& bytes);

// Whether WriteFileAtomicallyWithReason wrote, for callers that need no reason.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Writes the image as a road file of exactly 1024 bytes, by WriteFileAtomicallyWithReason.
FileWrite WriteRoadFileWithReason(const QString& path, const RoadImage& image);
bool WriteRoadFile(const QString& path, const RoadImage& image);

} // namespace brevalt
