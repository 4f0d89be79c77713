#pragma once

// The picture the tool writes, as PNG data, which WriteFileAtomically then writes as a
// save writes a road.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace brevalt {

// The picture as PNG data, or nothing when it cannot be encoded.
std::optional<QByteArray> EncodePng(const QImage& picture);

} // namespace brevalt
