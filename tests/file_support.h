#pragma once

// Road files on disk for tests: write, read back, compare.

#include "road_image.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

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

// The type and permission bits of what `path` names, through links; 0 when nothing is there.
inline mode_t ModeOf(const QString& path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode;
}

} // namespace brevalt::testing
