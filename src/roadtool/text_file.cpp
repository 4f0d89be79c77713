/*
 * Reads a whole road text from a regular file, refusing it when either the size check at opening
 * or the read itself finds more than kMaxRoadTextSize bytes.
 */
#include "text_file.h"

#include "regular_file.h"

#include <algorithm>

namespace brevalt {

TextFileRead ReadTextFile(const QString& path) {
    const OpenedFile opened =
        OpenRegularFile(path, [](qint64 size) { return size <= kMaxRoadTextSize; });
    if (opened.error != ReadError::None)
        return TextFileRead{std::nullopt, opened.error, opened.size, opened.reason};
    QFile& file = *opened.file;
    // One byte past the bound tells a file that grew beyond it since.
    const QByteArray text = file.read(kMaxRoadTextSize + 1);
    if (file.error() != QFileDevice::NoError)
        return TextFileRead{std::nullopt, ReadError::Unreadable, -1, file.errorString()};
    // Example: a file that grew to kMaxRoadTextSize + 5 bytes reads as kMaxRoadTextSize + 1, and
    // the size reported is the larger of that and file.size().
    if (text.size() > kMaxRoadTextSize)
        return TextFileRead{
            std::nullopt, ReadError::WrongSize, std::max<qint64>(text.size(), file.size()), {}};
    return TextFileRead{text, ReadError::None, text.size(), {}};
}

} // namespace brevalt
