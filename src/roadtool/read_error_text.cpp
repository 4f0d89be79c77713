#include "read_error_text.h"

namespace brevalt {

namespace {

// `wrongSize` is what a file of the wrong size is told.
QString ErrorText(ReadError error, const QString& reason, const QString& wrongSize) {
    switch (error) {
    case ReadError::None:
        return {};
    case ReadError::Missing:
        return QStringLiteral("no such file");
    case ReadError::NotRegularFile:
        return QStringLiteral("not a regular file");
    case ReadError::WrongSize:
        return wrongSize;
    case ReadError::Unreadable:
        break;
    }
    return reason.isEmpty() ? QStringLiteral("cannot be read")
                            : QStringLiteral("cannot be read: ") + reason;
}

} // namespace

QString ReadErrorText(const RoadFileRead& read) {
    return ErrorText(
        read.error, read.reason,
        QStringLiteral("%1 bytes, a road is exactly %2").arg(read.size).arg(kImageSize));
}

QString ReadErrorText(const TextFileRead& read) {
    return ErrorText(
        read.error, read.reason,
        QStringLiteral("%1 bytes, a road text is at most %2").arg(read.size).arg(kMaxRoadTextSize));
}

} // namespace brevalt
