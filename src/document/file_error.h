#pragma once

// Why a file was not read or written, for the file units of this layer and whoever reports
// their failures.

#include <QString>

namespace brevalt {

enum class FileError {
    None,
    Missing,        // nothing at the path, or a path through something that is no folder
    NotRegularFile, // a FIFO, a device, a socket: never opened, never replaced; a folder is
                    // Unreadable or Unwritable with the system's "Is a directory"
    WrongSize,      // not the one size the reader takes
    TooLarge,       // more bytes than the reader takes at most
    Unreadable,     // the system refused or failed a read, or the file shrank or grew while read
    Unwritable,     // the system refused or failed a write
};

// What a failed call's error number says, in the words of strerror ("Permission denied").
QString SystemErrorText(int error);

} // namespace brevalt
