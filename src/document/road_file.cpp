#include "road_file.h"

#include "read_loop.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <functional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brevalt {

namespace {

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

RoadFileRead Failed(ReadError error, qint64 size = -1) {
    return RoadFileRead{std::nullopt, error, size, {}};
}

RoadFileRead Unreadable(const QString& reason, qint64 size) {
    return RoadFileRead{std::nullopt, ReadError::Unreadable, size, reason};
}

// Why what a path names is no road file, or nothing when it is a regular file of a road's size.
std::optional<RoadFileRead> Refusal(bool regularFile, qint64 size) {
    if (!regularFile)
        return Failed(ReadError::NotRegularFile);
    if (size != kImageSize)
        return Failed(ReadError::WrongSize, size);
    return std::nullopt;
}

// `failure` is what the last failed read said, or empty when the reads only ran short.
RoadFileRead ReadThrough(const ReadFunction& read, const std::function<QString()>& failure) {
    if (const std::optional<RoadImage::Bytes> bytes = ReadRoadBytes(read))
        return RoadFileRead{*bytes, ReadError::None, kImageSize, {}};
    const QString reason = failure();
    return Unreadable(reason.isEmpty() ? QStringLiteral("it shrank while being read") : reason,
                      kImageSize);
}

#ifdef Q_OS_UNIX

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

RoadFileRead ReadFromFileSystem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);

    // Merely opening some devices has effects (a watchdog arms itself), so anything that is
    // not a regular file is turned away before it is opened...
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return Failed(ReadError::Missing);
        return Unreadable(ErrorText(error), -1);
    }
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size))
        return *refusal;

    // ...and checked again on the open descriptor, since the path may have been replaced in
    // between. O_NONBLOCK keeps the open from waiting for a writer should it now be a FIFO.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A road-sized file, but closed to us.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        return Unreadable(ErrorText(errno), kImageSize);
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size))
        return *refusal;

    int failure = 0;
    return ReadThrough(
        [&fd, &failure](Byte* buffer, std::size_t size) -> std::ptrdiff_t {
            const std::ptrdiff_t n = ::read(fd.get(), buffer, size);
            if (n < 0 && errno != EINTR)
                failure = errno;
            return n;
        },
        [&failure] { return failure != 0 ? ErrorText(failure) : QString(); });
}

#else

// Without POSIX calls (Windows) the path is checked before it is opened and the open file's
// size again afterwards. What could slip in between is harmless there: its file systems hold
// no FIFO that an open would wait on and no device node that an open would set off.
RoadFileRead ReadFromFileSystem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return Failed(ReadError::Missing);
    if (auto refusal = Refusal(info.isFile(), info.size()))
        return *refusal;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Unreadable(file.errorString(), kImageSize);
    if (auto refusal = Refusal(true, file.size()))
        return *refusal;

    return ReadThrough(
        [&file](Byte* buffer, std::size_t size) -> std::ptrdiff_t {
            const qint64 n = file.read(reinterpret_cast<char*>(buffer), static_cast<qint64>(size));
            if (n < 0)
                errno = EIO; // a failure of its own, never mistaken for an interrupted call
            return static_cast<std::ptrdiff_t>(n);
        },
        [&file] { return file.error() != QFileDevice::NoError ? file.errorString() : QString(); });
}

#endif

} // namespace

RoadFileRead ReadRoadFileWithReason(const QString& path) {
    return ReadFromFileSystem(path);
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
        return ErrorText(errno);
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
        return NotWritten(target.isDir() ? ErrorText(EISDIR)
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
