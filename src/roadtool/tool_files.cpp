#include "tool_files.h"

#include "standard_streams.h"

#include <cstring>

namespace brevalt {

namespace {

bool IsStandardStream(const QString& name) {
    return name == QLatin1String("-");
}

} // namespace

QString InputName(const QString& name) {
    return IsStandardStream(name) ? QStringLiteral("standard input") : name;
}

QString OutputName(const QString& name) {
    return IsStandardStream(name) ? QStringLiteral("standard output") : name;
}

RoadFileRead ReadRoadInput(const QString& name) {
    if (!IsStandardStream(name))
        return ReadRoadFileWithReason(name);

    const StreamRead read = ReadStandardInput(kImageSize);
    if (!read.reason.isEmpty())
        return RoadFileRead{std::nullopt, ReadError::Unreadable, -1, read.reason};
    if (read.size != kImageSize)
        return RoadFileRead{std::nullopt, ReadError::WrongSize, read.size, {}};
    RoadImage::Bytes bytes;
    std::memcpy(bytes.data(), read.bytes.constData(), kImageSize);
    return RoadFileRead{bytes, ReadError::None, kImageSize, {}};
}

TextFileRead ReadTextInput(const QString& name) {
    if (!IsStandardStream(name))
        return ReadTextFile(name);

    // One byte past the bound is kept, though all are counted, to tell a text that is too long.
    const StreamRead read = ReadStandardInput(kMaxRoadTextSize + 1);
    if (!read.reason.isEmpty())
        return TextFileRead{std::nullopt, ReadError::Unreadable, -1, read.reason};
    if (read.size > kMaxRoadTextSize)
        return TextFileRead{std::nullopt, ReadError::WrongSize, read.size, {}};
    return TextFileRead{read.bytes, ReadError::None, read.size, {}};
}

FileWrite WriteOutput(const QString& name, const QByteArray& bytes) {
    if (!IsStandardStream(name))
        return WriteFileAtomicallyWithReason(name, bytes);
    const QString reason = WriteStandardOutput(bytes);
    return FileWrite{reason.isEmpty(), reason};
}

} // namespace brevalt
