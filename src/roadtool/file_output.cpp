#include "file_output.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

namespace brevalt {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    // The temporary file is renamed over the target, which would turn a FIFO or a device
    // node into a plain file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;

    QSaveFile file(path);
    // Writing in place would destroy the old file on a failed write.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk shows first in flush(); commit() alone would install a short file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> EncodePng(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace brevalt
