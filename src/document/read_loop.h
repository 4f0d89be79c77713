#pragma once

// The loop that gathers a file's bytes, apart from how the file is opened, so that every way
// a read can end (short, interrupted, failed, in pieces, never) can be tried.

#include <QByteArray>

#include <cstddef>
#include <functional>

namespace brevalt {

// One read in the manner of POSIX read(): fills at most `size` bytes at `buffer` and returns
// how many it filled, 0 at end of file, or -1 with errno set.
using ReadFunction = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

struct Gathered {
    QByteArray bytes; // what came, in order
    int error = 0;    // the errno of the read that failed; 0 when none did
};

// Gathers bytes through `read`, in as many calls as it takes, until end of file or until
// `most` bytes came: never a read beyond them, so an endless source costs no more than `most`
// bytes and stops at once. A call interrupted by a signal (EINTR) is made again; any other
// failure ends the gathering, with the bytes that came before it.
Gathered GatherBytes(const ReadFunction& read, qint64 most);

} // namespace brevalt
