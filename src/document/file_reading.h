#pragma once

// Reading a whole file of a size the reader takes, and never more of it than that. What is
// not a regular file is never opened, unless the reader takes pipes; a folder is refused as
// the system refuses a read of one ("Is a directory"); a file whose size the system does not
// tell beforehand (those in /proc tell 0) is measured by reading it. A regular file is read as the
// size it tells when it is opened: one that ends before it, or goes on past it, changed while it
// was read (a save by another program in place, say), and its bytes are no version of it to take.

#include "file_error.h"
#include "read_loop.h"

#include <QByteArray>
#include <QString>

#include <functional>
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
                                       // or Unreadable (a folder among them)
    qint64 size = -1; // the bytes there are, when known: a regular file's size, or what came
    bool moreThanSize = false; // the reading stopped after `size` bytes, and more followed
    QString reason;            // for Missing and Unreadable: what the failing call said
};

// What stands between the reading and the open file: given the file's own read, the read
// that the reading makes its calls through. Without one, the reading calls the file's read
// itself; a test puts one between them to change the file between two calls.
using ReadThrough = std::function<ReadFunction(ReadFunction file)>;

// The bytes of a regular file, or of what a link there points at, when its size is one the
// limit takes. A file that tells a size the limit does not take is refused unread; one that
// tells none is read to one byte past the limit at most. A file that ends before the size it
// told, or goes on past it, is Unreadable: "it shrank while being read", "it grew while being
// read", with the size it told.
FileRead ReadRegularFile(const QString& path, SizeLimit limit, const ReadThrough& through = {});

// As ReadRegularFile, and a FIFO too (a pipe given by name, such as /dev/fd/63), read as cat
// reads it: a named FIFO without a writer is waited on until one opens it, then read to its
// end as far as the limit allows. A pipe that a shell hands over (<(...)) has its writer
// already, or had it: one whose writer is gone reads as what the writer left in it.
FileRead ReadRegularFileOrPipe(const QString& path, SizeLimit limit,
                               const ReadThrough& through = {});

// What an open descriptor (standard input) holds up to its end, read as far as the limit
// allows: a stream that goes on past it is refused once one byte more has come.
FileRead ReadStream(int descriptor, SizeLimit limit);

} // namespace brevalt
