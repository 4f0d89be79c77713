/*
 * Encodes a picture as PNG in memory, through a QBuffer that writes into the returned array.
 */
#include "png_encoding.h"

#include <QBuffer>

namespace brevalt {

std::optional<QByteArray> EncodePng(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace brevalt
