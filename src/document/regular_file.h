#pragma once

// Opening a file for reading only when it is a regular file of a size the reader takes.

#include "road_file.h"

#include <QFile>
#include <QString>

#include <functional>
#include <memory>

namespace brevalt {

struct OpenedFile {
    std::unique_ptr<QFile> file; // open to read, unbuffered, exactly when error is None
    ReadError error = ReadError::None;
    qint64 size = -1; // the file's size, when it is a regular file
    QString reason;   // for Unreadable: what the failing call said, as strerror words it
};

// Opens `path` (or what a link there points at) when it is a regular file whose size `fits`;
// otherwise gives the reason: Missing, NotRegularFile, WrongSize or Unreadable. Merely
// opening some devices has effects, so what is not a regular file is never opened, and a
// FIFO is never waited on.
OpenedFile OpenRegularFile(const QString& path, const std::function<bool(qint64 size)>& fits);

// What a failed call's error number says, in the words of strerror.
QString SystemErrorText(int error);

} // namespace brevalt
