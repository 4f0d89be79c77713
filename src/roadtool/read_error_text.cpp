/*
 * Turns a failed file read into the short reason printed after the input's name. The road reader
 * and the road-text reader share ErrorText and differ only in the size rule it appends.
 */
#include "read_error_text.h"

#include "tool_files.h"

namespace brevalt {

namespace {

// `sizes` says which sizes the reader takes, after the size there was.
QString ErrorText(FileError error, qint64 size, bool moreThanSize, const QString& reason,
                  const QString& sizes) {
    switch (error) {
    case FileError::None:
        return {};
    case FileError::NotRegularFile:
        return QStringLiteral("not a regular file");
    case FileError::WrongSize:
    case FileError::TooLarge:
        // moreThanSize means reading stopped at the limit, so the count is only a lower bound and
        // is worded "more than".
        return (moreThanSize ? QStringLiteral("more than %1 bytes, ")
                             : QStringLiteral("%1 bytes, "))
                   .arg(size) +
               sizes;
    case FileError::Missing:
    case FileError::Unreadable:
    case FileError::Unwritable:
        break;
    }
    // The remaining errors add the system's reason when there is one.
    return reason.isEmpty() ? QStringLiteral("cannot be read")
                            : QStringLiteral("cannot be read: ") + reason;
}

} // namespace

QString RoadReadErrorText(const RoadFileRead& read) {
    return ErrorText(read.error, read.size, read.moreThanSize, read.reason,
                     QStringLiteral("a road is exactly %1").arg(kImageSize));
}

QString TextReadErrorText(const FileRead& read) {
    return ErrorText(read.error, read.size, read.moreThanSize, read.reason,
                     QStringLiteral("a road text is at most %1").arg(kMaxRoadTextSize));
}

} // namespace brevalt
