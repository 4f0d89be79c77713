#pragma once

// Writing the tool's output files the way a save writes a road.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace brevalt {

// Writes `bytes` to a temporary file beside `path` and puts it in place only once every byte
// is on disk, so on any failure (full disk included) an old file stays whole and no new one
// appears. An existing file keeps its mode; a path naming something other than a regular file
// (a folder, a FIFO, a device) is refused rather than replaced.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The picture as PNG data, or nothing when it cannot be encoded.
std::optional<QByteArray> EncodePng(const QImage& picture);

} // namespace brevalt
