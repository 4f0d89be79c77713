#include "read_error_text.h"

namespace brevalt {

QString ReadErrorText(const RoadFileRead& read) {
    switch (read.error) {
    case ReadError::None:
        return {};
    case ReadError::Missing:
        return QStringLiteral("no such file");
    case ReadError::NotRegularFile:
        return QStringLiteral("not a regular file");
    case ReadError::WrongSize:
        return QStringLiteral("%1 bytes, a road is exactly %2").arg(read.size).arg(kImageSize);
    case ReadError::Unreadable:
        break;
    }
    return read.reason.isEmpty() ? QStringLiteral("cannot be read")
                                 : QStringLiteral("cannot be read: ") + read.reason;
}

} // namespace brevalt
