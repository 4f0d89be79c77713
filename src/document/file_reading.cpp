#include "file_reading.h"

#include "read_loop.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace brevalt {

namespace {

FileRead Failed(FileError error, qint64 size = -1, const QString& reason = {}) {
    return FileRead{std::nullopt, error, size, false, reason};
}

bool Fits(SizeLimit limit, qint64 size) {
    return limit.rule == SizeRule::Exactly ? size == limit.bytes : size <= limit.bytes;
}

FileRead WrongSize(SizeLimit limit, qint64 size, bool more = false) {
    return FileRead{std::nullopt,
                    limit.rule == SizeRule::Exactly ? FileError::WrongSize : FileError::TooLarge,
                    size,
                    more,
                    {}};
}

// A regular file that tells its size is refused by it before a byte is read. One that tells 0
// may hold more: the system makes some files' content only as they are read.
bool RefusedBySize(SizeLimit limit, qint64 told) {
    return told > 0 && !Fits(limit, told);
}

// What came of a read of one byte past the limit, judged by the limit. `told` is the size a
// regular file told beforehand, 0 for one that tells none, -1 for a stream.
FileRead Judged(const Gathered& gathered, SizeLimit limit, qint64 told) {
    if (gathered.error != 0)
        return Failed(FileError::Unreadable, told, SystemErrorText(gathered.error));
    const qint64 got = gathered.bytes.size();
    if (got < told)
        return Failed(FileError::Unreadable, told, QStringLiteral("it shrank while being read"));
    if (told > 0 && got > told)
        return Failed(FileError::Unreadable, told, QStringLiteral("it grew while being read"));
    if (got > limit.bytes)
        return WrongSize(limit, limit.bytes, true);
    if (!Fits(limit, got))
        return WrongSize(limit, got);
    return FileRead{gathered.bytes, FileError::None, got, false, {}};
}

// The read that the reading of an open file makes its calls through.
ReadFunction Through(const ReadThrough& through, ReadFunction file) {
    return through ? through(std::move(file)) : file;
}

#ifdef Q_OS_UNIX

// Reads from the descriptor. One in non-blocking mode (a standard input that another program
// left so, or a FIFO that took the place of a regular file) answers "try again" while its
// writers have sent nothing yet; then this waits for what they send.
ReadFunction DescriptorReader(int descriptor) {
    return [descriptor](char* buffer, std::size_t size) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t n = ::read(descriptor, buffer, size);
            if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                return n;
            pollfd ready{descriptor, POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                return -1;
        }
    };
}

FileRead ReadPath(const QString& path, SizeLimit limit, bool pipes, const ReadThrough& through) {
    const QByteArray name = QFile::encodeName(path);

    // What is not to be read is turned away before it is opened...
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        return Failed(error == ENOENT || error == ENOTDIR ? FileError::Missing
                                                          : FileError::Unreadable,
                      -1, SystemErrorText(error));
    }
    const auto acceptable = [pipes](mode_t mode) {
        return S_ISREG(mode) || (pipes && S_ISFIFO(mode));
    };
    if (S_ISDIR(info.st_mode))
        return Failed(FileError::Unreadable, -1, SystemErrorText(EISDIR));
    if (!acceptable(info.st_mode))
        return Failed(FileError::NotRegularFile);
    if (S_ISREG(info.st_mode) && RefusedBySize(limit, info.st_size))
        return WrongSize(limit, info.st_size);

    // ...and checked again on the open descriptor, since the path may have been replaced in
    // between. A FIFO is opened as cat opens it, waiting for a writer: its writer may open it
    // only after the reader has started, and a reader that took it for empty would leave that
    // writer waiting for ever. Anything else is opened with O_NONBLOCK, so that a FIFO or a
    // device put in the place of a regular file cannot hold the open.
    const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (S_ISFIFO(info.st_mode) ? 0 : O_NONBLOCK);
    int descriptor = -1;
    do
        descriptor = ::open(name.constData(), flags);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return Failed(FileError::Unreadable, S_ISREG(info.st_mode) ? info.st_size : -1,
                      SystemErrorText(errno));
    FileRead read;
    if (::fstat(descriptor, &info) != 0)
        read = Failed(FileError::Unreadable, -1, SystemErrorText(errno));
    else if (S_ISDIR(info.st_mode))
        read = Failed(FileError::Unreadable, -1, SystemErrorText(EISDIR));
    else if (!acceptable(info.st_mode))
        read = Failed(FileError::NotRegularFile);
    else if (S_ISREG(info.st_mode) && RefusedBySize(limit, info.st_size))
        read = WrongSize(limit, info.st_size);
    else
        read = Judged(GatherBytes(Through(through, DescriptorReader(descriptor)), limit.bytes + 1),
                      limit, S_ISREG(info.st_mode) ? info.st_size : -1);
    ::close(descriptor);
    return read;
}

} // namespace

FileRead ReadStream(int descriptor, SizeLimit limit) {
    return Judged(GatherBytes(DescriptorReader(descriptor), limit.bytes + 1), limit, -1);
}

#else

// Reads from the open file, with POSIX read()'s answers.
ReadFunction FileReader(QFile& file) {
    return [&file](char* buffer, std::size_t size) -> std::ptrdiff_t {
        const qint64 n = file.read(buffer, static_cast<qint64>(size));
        if (n < 0)
            errno = EIO;
        return static_cast<std::ptrdiff_t>(n);
    };
}

// Without POSIX calls (Windows) the path is checked before it is opened and the open file's
// size again afterwards. What could slip in between is harmless there: its file systems hold
// no FIFO that an open would wait on and no device node that an open would set off.
FileRead ReadPath(const QString& path, SizeLimit limit, bool, const ReadThrough& through) {
    const QFileInfo info(path);
    if (!info.exists())
        return Failed(FileError::Missing, -1, QStringLiteral("No such file or directory"));
    if (info.isDir())
        return Failed(FileError::Unreadable, -1, SystemErrorText(EISDIR));
    if (!info.isFile())
        return Failed(FileError::NotRegularFile);
    if (RefusedBySize(limit, info.size()))
        return WrongSize(limit, info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failed(FileError::Unreadable, info.size(), file.errorString());
    return Judged(GatherBytes(Through(through, FileReader(file)), limit.bytes + 1), limit,
                  file.size());
}

} // namespace

FileRead ReadStream(int descriptor, SizeLimit limit) {
    QFile stream;
    if (!stream.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle))
        return Failed(FileError::Unreadable, -1, stream.errorString());
    return Judged(GatherBytes(FileReader(stream), limit.bytes + 1), limit, -1);
}

#endif

FileRead ReadRegularFile(const QString& path, SizeLimit limit, const ReadThrough& through) {
    return ReadPath(path, limit, false, through);
}

FileRead ReadRegularFileOrPipe(const QString& path, SizeLimit limit, const ReadThrough& through) {
    return ReadPath(path, limit, true, through);
}

} // namespace brevalt
