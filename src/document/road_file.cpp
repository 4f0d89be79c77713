#include "road_file.h"

#include "read_loop.h"
#include "regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace brevalt {

namespace {

RoadFileRead Unreadable(const QString& reason, qint64 size) {
    return RoadFileRead{std::nullopt, ReadError::Unreadable, size, reason};
}

} // namespace

RoadFileRead ReadRoadFileWithReason(const QString& path) {
    const OpenedFile opened = OpenRegularFile(path, [](qint64 size) { return size == kImageSize; });
    if (opened.error != ReadError::None)
        return RoadFileRead{std::nullopt, opened.error, opened.size, opened.reason};

    QFile& file = *opened.file;
    if (const std::optional<RoadImage::Bytes> bytes =
            ReadRoadBytes([&file](Byte* buffer, std::size_t size) -> std::ptrdiff_t {
                const qint64 n =
                    file.read(reinterpret_cast<char*>(buffer), static_cast<qint64>(size));
                if (n < 0)
                    errno = EIO; // a failure of its own, never mistaken for an interrupted call
                return static_cast<std::ptrdiff_t>(n);
            }))
        return RoadFileRead{*bytes, ReadError::None, kImageSize, {}};
    // The reads ran short without a failure: the file shrank since it was measured.
    return Unreadable(file.error() != QFileDevice::NoError
                          ? file.errorString()
                          : QStringLiteral("it shrank while being read"),
                      kImageSize);
}

std::optional<RoadImage::Bytes> ReadRoadFile(const QString& path) {
    return ReadRoadFileWithReason(path).bytes;
}

namespace {

FileWrite NotWritten(const QString& reason) {
    return FileWrite{false, reason};
}

// QSaveFile turns some paths away before it tries anything, in words of its own that name the
// path ("Existing file ... is not writable"); the system's own answer says the same thing as
// every other failure here does.
QString OpenFailure(const QSaveFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    if (file.error() == QFileDevice::WriteError &&
        ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return SystemErrorText(errno);
#else
    Q_UNUSED(path);
#endif
    return file.errorString();
}

} // namespace

FileWrite WriteFileAtomicallyWithReason(const QString& path, const QByteArray& bytes) {
    // The new content replaces the file by renaming over it, which would turn a FIFO or a
    // device node into a plain file. Such a name is no file of ours to overwrite.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return NotWritten(target.isDir() ? SystemErrorText(EISDIR)
                                         : QStringLiteral("not a regular file"));

    QSaveFile file(path);
    // Writing in place would destroy the old file on a failed write.
    file.setDirectWriteFallback(false);
    // Unbuffered, every write reaches the system at once, so a full disk shows in write()
    // itself; through Qt's buffer it would show only in flush(), and commit() would still
    // report success and install an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return NotWritten(OpenFailure(file, path));

    // A short write is followed by another for the rest: only a call that writes nothing
    // carries the system's reason, which Qt loses when a write stops halfway.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0 || !file.flush()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return NotWritten(reason);
        }
        done += n;
    }
    if (!file.commit())
        return NotWritten(file.errorString());
    return FileWrite{true, {}};
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    return WriteFileAtomicallyWithReason(path, bytes).written;
}

FileWrite WriteRoadFileWithReason(const QString& path, const RoadImage& image) {
    const auto& bytes = image.bytes();
    return WriteFileAtomicallyWithReason(
        path, QByteArray(reinterpret_cast<const char*>(bytes.data()), kImageSize));
}

bool WriteRoadFile(const QString& path, const RoadImage& image) {
    return WriteRoadFileWithReason(path, image).written;
}

} // namespace brevalt
