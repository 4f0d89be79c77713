#include "road_file.h"

#include "read_loop.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brevalt {

namespace {

RoadFileRead Failed(ReadError error, qint64 size = -1) {
    return RoadFileRead{std::nullopt, error, size};
}

// Why what a path names is no road file, or nothing when it is a regular file of a road's size.
std::optional<RoadFileRead> Refusal(bool regularFile, qint64 size) {
    if (!regularFile)
        return Failed(ReadError::NotRegularFile);
    if (size != kImageSize)
        return Failed(ReadError::WrongSize, size);
    return std::nullopt;
}

RoadFileRead ReadThrough(const ReadFunction& read) {
    if (const std::optional<RoadImage::Bytes> bytes = ReadRoadBytes(read))
        return RoadFileRead{*bytes, ReadError::None, kImageSize};
    return Failed(ReadError::Unreadable, kImageSize);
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
    if (::stat(name.constData(), &info) != 0)
        return Failed(errno == ENOENT || errno == ENOTDIR ? ReadError::Missing
                                                          : ReadError::Unreadable);
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size))
        return *refusal;

    // ...and checked again on the open descriptor, since the path may have been replaced in
    // between. O_NONBLOCK keeps the open from waiting for a writer should it now be a FIFO.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        return Failed(ReadError::Unreadable, kImageSize); // a road-sized file, but closed to us
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size))
        return *refusal;

    return ReadThrough([&fd](Byte* buffer, std::size_t size) -> std::ptrdiff_t {
        return ::read(fd.get(), buffer, size);
    });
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
        return Failed(ReadError::Unreadable, kImageSize);
    if (auto refusal = Refusal(true, file.size()))
        return *refusal;

    return ReadThrough([&file](Byte* buffer, std::size_t size) -> std::ptrdiff_t {
        const qint64 n = file.read(reinterpret_cast<char*>(buffer), static_cast<qint64>(size));
        if (n < 0)
            errno = EIO; // a failure of its own, never mistaken for an interrupted call
        return static_cast<std::ptrdiff_t>(n);
    });
}

#endif

} // namespace

RoadFileRead ReadRoadFileWithReason(const QString& path) {
    return ReadFromFileSystem(path);
}

std::optional<RoadImage::Bytes> ReadRoadFile(const QString& path) {
    return ReadRoadFileWithReason(path).bytes;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    // The new content replaces the file by renaming over it, which would turn a FIFO or a
    // device node into a plain file. Such a name is no file of ours to overwrite.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;

    QSaveFile file(path);
    // Writing in place would destroy the old file on a failed write.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    // The write only fills Qt's buffer; a full disk shows first in flush(). commit() would
    // still report success and install an empty file, so flush() is checked before it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteRoadFile(const QString& path, const RoadImage& image) {
    const auto& bytes = image.bytes();
    return WriteFileAtomically(path,
                               QByteArray(reinterpret_cast<const char*>(bytes.data()), kImageSize));
}

} // namespace brevalt
