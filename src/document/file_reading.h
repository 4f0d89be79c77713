#pragma once

// Reading a whole file of a size the reader takes, and never more of it than that. What is
// not a regular file is never opened, unless the reader takes pipes; a FIFO is never waited
// on for a writer; a file whose size the system does not tell beforehand (those in /proc
// tell 0) is measured by reading it.

#include "file_error.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace brevalt {

enum class SizeRule { Exactly, AtMost };

// The sizes a reader takes: exactly `bytes`, or any number up to `bytes`.
struct SizeLimit {
    SizeRule rule = SizeRule::Exactly;
    qint64 bytes = 0;
};

struct FileRead {
    std::optional<QByteArray> bytes;   // present exactly when error is None
    FileError error = FileError::None; // None, Missing, NotRegularFile, WrongSize, TooLarge
                                       // or Unreadable
    qint64 size = -1; // the bytes there are, when known: a regular file's size, or what came
    bool moreThanSize = false; // the reading stopped after `size` bytes, and more followed
    QString reason;            // for Missing and Unreadable: what the failing call said
};

// The bytes of a regular file, or of what a link there points at, when its size is one the
// limit takes. A file that tells a size the limit does not take is refused unread; one that
// tells none is read to one byte past the limit at most.
FileRead ReadRegularFile(const QString& path, SizeLimit limit);

// As ReadRegularFile, and a FIFO too (a pipe given by name, such as /dev/fd/63): read from the
// writers it has, as far as the limit allows, and read as empty when it has none.
FileRead ReadRegularFileOrPipe(const QString& path, SizeLimit limit);

// What an open descriptor (standard input) holds up to its end, read as far as the limit
// allows: a stream that goes on past it is refused once one byte more has come.
FileRead ReadStream(int descriptor, SizeLimit limit);

} // namespace brevalt
