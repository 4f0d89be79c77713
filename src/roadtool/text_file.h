#pragma once

// A road text read from a file: any length up to a bound, but only from a regular file.

#include "road_file.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace brevalt {

// The longest road text read. A dump is about 12 KB, so this leaves room for any comments a
// hand adds, while a wrong file or an endless pipe is refused before it fills the memory.
inline constexpr qint64 kMaxRoadTextSize = 1 << 20;

struct TextFileRead {
    std::optional<QByteArray> text;    // present exactly when error is None
    ReadError error = ReadError::None; // WrongSize: longer than kMaxRoadTextSize
    qint64 size = -1;                  // the bytes there were, when the size is the fault
    QString reason;                    // for Unreadable: what the failing call said
};

// The whole text of a regular file or of a link to one. Anything else - a missing file, a
// folder, a FIFO, a device, more than kMaxRoadTextSize bytes, a failed read - gives no text
// and the reason. Never opens what is not a regular file, so never blocks on a FIFO.
TextFileRead ReadTextFile(const QString& path);

} // namespace brevalt
