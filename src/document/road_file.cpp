#include "road_file.h"

#include "read_loop.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevalt {

namespace {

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

} // namespace

RoadFileRead ReadRoadFileWithReason(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const auto failed = [](ReadError error, qint64 size = -1) {
        return RoadFileRead{std::nullopt, error, size};
    };

    // Merely opening some devices has effects (a watchdog arms itself), so anything that is
    // not a regular file is turned away before it is opened...
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? ReadError::Missing
                                                          : ReadError::Unreadable);
    if (!S_ISREG(info.st_mode))
        return failed(ReadError::NotRegularFile);
    if (info.st_size != kImageSize)
        return failed(ReadError::WrongSize, info.st_size);

    // ...and checked again on the open descriptor, since the path may have been replaced in
    // between. O_NONBLOCK keeps the open from waiting for a writer should it now be a FIFO.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return failed(ReadError::Unreadable);
    if (::fstat(fd.get(), &info) != 0)
        return failed(ReadError::Unreadable);
    if (!S_ISREG(info.st_mode))
        return failed(ReadError::NotRegularFile);
    if (info.st_size != kImageSize)
        return failed(ReadError::WrongSize, info.st_size);

    const std::optional<RoadImage::Bytes> bytes =
        ReadRoadBytes([&fd](Byte* buffer, std::size_t size) -> std::ptrdiff_t {
            return ::read(fd.get(), buffer, size);
        });
    if (!bytes)
        return failed(ReadError::Unreadable, kImageSize);
    return RoadFileRead{*bytes, ReadError::None, kImageSize};
}

std::optional<RoadImage::Bytes> ReadRoadFile(const QString& path) {
    return ReadRoadFileWithReason(path).bytes;
}

bool WriteRoadFile(const QString& path, const RoadImage& image) {
    // A save replaces the file by renaming over it, which would turn a FIFO or a device
    // node into a plain file. Such a name is no road file to overwrite.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;

    QSaveFile file(path);
    // Writing in place would destroy the old road on a failed save.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    const auto& bytes = image.bytes();
    // The write only fills Qt's buffer; a full disk shows first in flush(). commit() would
    // still report success and install an empty file, so flush() is checked before it.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), kImageSize) != kImageSize ||
        !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace brevalt
