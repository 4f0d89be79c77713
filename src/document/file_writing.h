#pragma once

// Writing a whole file so that it is replaced only once all of it is on disk.

#include "file_error.h"

#include <QByteArray>
#include <QString>

namespace brevalt {

struct FileWrite {
    FileError error = FileError::None; // None, NotRegularFile or Unwritable
    QString reason; // for Unwritable: what the failing call said ("No space left on device")

    bool written() const { return error == FileError::None; }
};

// Writes `bytes` to a temporary file beside `path` that replaces the old one only once it is
// completely written, so on any failure (full disk included) the old file stays as it was and
// no new one appears. Never writes in place, not even where the folder takes no temporary
// file. A new file gets the ordinary mode (0666 less the umask); an existing one keeps its
// mode; a link is written through. A path naming something other than a regular file (a
// folder, a FIFO, a device) or a loop of links is refused rather than replaced.
FileWrite WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace brevalt
