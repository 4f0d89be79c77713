#include "file_writing.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brevalt {

namespace {

FileWrite NotWritten(const QString& reason) {
    return FileWrite{FileError::Unwritable, reason};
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

// Why the path is no place to write, before anything is tried: nothing when it is one.
std::optional<FileWrite> Refusal(const QString& path) {
#ifdef Q_OS_UNIX
    // A loop of links names no file; QSaveFile would replace the link itself.
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ELOOP)
        return NotWritten(SystemErrorText(ELOOP));
#endif
    // The new content replaces the file by renaming over it, which would turn a FIFO or a
    // device node into a plain file. Such a name is no file of ours to overwrite.
    const QFileInfo target(path);
    if (target.isDir())
        return NotWritten(SystemErrorText(EISDIR));
    if (target.exists() && !target.isFile())
        return FileWrite{FileError::NotRegularFile, {}};
    return std::nullopt;
}

} // namespace

FileWrite WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    if (std::optional<FileWrite> refusal = Refusal(path))
        return *refusal;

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
    return FileWrite{};
}

} // namespace brevalt
