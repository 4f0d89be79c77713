#include "regular_file.h"

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace brevalt {

namespace {

OpenedFile Failed(ReadError error, qint64 size = -1, const QString& reason = {}) {
    return OpenedFile{nullptr, error, size, reason};
}

// Why a file of this kind and size is not to be read, or nothing when it may be.
std::optional<OpenedFile> Refusal(bool regularFile, qint64 size,
                                  const std::function<bool(qint64)>& fits) {
    if (!regularFile)
        return Failed(ReadError::NotRegularFile);
    if (!fits(size))
        return Failed(ReadError::WrongSize, size);
    return std::nullopt;
}

} // namespace

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_UNIX

OpenedFile OpenRegularFile(const QString& path, const std::function<bool(qint64)>& fits) {
    const QByteArray name = QFile::encodeName(path);

    // What is not a regular file is turned away before it is opened...
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return Failed(ReadError::Missing);
        return Failed(ReadError::Unreadable, -1, SystemErrorText(error));
    }
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size, fits))
        return std::move(*refusal);

    // ...and checked again on the open descriptor, since the path may have been replaced in
    // between. O_NONBLOCK keeps the open from waiting for a writer should it now be a FIFO.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A file of the right kind and size, but closed to us.
    if (fd < 0)
        return Failed(ReadError::Unreadable, info.st_size, SystemErrorText(errno));
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(ReadError::Unreadable, -1, SystemErrorText(error));
    }
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size, fits)) {
        ::close(fd);
        return std::move(*refusal);
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(ReadError::Unreadable, info.st_size, file->errorString());
    }
    return OpenedFile{std::move(file), ReadError::None, info.st_size, {}};
}

#else

// Without POSIX calls (Windows) the path is checked before it is opened and the open file's
// size again afterwards. What could slip in between is harmless there: its file systems hold
// no FIFO that an open would wait on and no device node that an open would set off.
OpenedFile OpenRegularFile(const QString& path, const std::function<bool(qint64)>& fits) {
    const QFileInfo info(path);
    if (!info.exists())
        return Failed(ReadError::Missing);
    if (auto refusal = Refusal(info.isFile(), info.size(), fits))
        return std::move(*refusal);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failed(ReadError::Unreadable, info.size(), file->errorString());
    if (auto refusal = Refusal(true, file->size(), fits))
        return std::move(*refusal);
    const qint64 size = file->size();
    return OpenedFile{std::move(file), ReadError::None, size, {}};
}

#endif

} // namespace brevalt
