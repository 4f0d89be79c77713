#pragma once

// Road files on disk for tests: write, read back, compare.

#include "road_image.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace brevalt::testing {

inline QByteArray ImageBytes(const RoadImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.bytes().data()), kImageSize);
}

inline bool PutFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

} // namespace brevalt::testing
