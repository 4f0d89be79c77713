/*
 * Routes each named input or output to standard input or output for "-", or else to the
 * file-and-pipe reader and the whole-or-nothing file writer, so every command treats "-" alike.
 */
#include "tool_files.h"

#include "standard_streams.h"

namespace brevalt {

namespace {

bool IsStandardStream(const QString& name) {
    return name == QLatin1String("-");
}

// The limit goes unchanged to either reader, so standard input and a named pipe stop at the same
// bound.
FileRead ReadInput(const QString& name, SizeLimit limit) {
    return IsStandardStream(name) ? ReadStandardInput(limit) : ReadRegularFileOrPipe(name, limit);
}

} // namespace

QString InputName(const QString& name) {
    return IsStandardStream(name) ? QStringLiteral("standard input") : name;
}

QString OutputName(const QString& name) {
    return IsStandardStream(name) ? QStringLiteral("standard output") : name;
}

RoadFileRead ReadRoadInput(const QString& name) {
    return RoadOf(ReadInput(name, kRoadFileSize));
}

FileRead ReadTextInput(const QString& name) {
    return ReadInput(name, kRoadTextSize);
}

FileWrite WriteOutput(const QString& name, const QByteArray& bytes) {
    if (!IsStandardStream(name))
        return WriteFileAtomically(name, bytes);
    // An empty reason means every byte was written; any other text becomes an Unwritable failure
    // that carries it.
    const QString reason = WriteStandardOutput(bytes);
    return reason.isEmpty() ? FileWrite{} : FileWrite{FileError::Unwritable, reason};
}

} // namespace brevalt
