#include "text_file.h"

#include <QFile>

#include <algorithm>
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

TextFileRead Failed(ReadError error, qint64 size = -1, const QString& reason = {}) {
    return TextFileRead{std::nullopt, error, size, reason};
}

// Why a file of this kind and size is no road text, or nothing when it may be one.
std::optional<TextFileRead> Refusal(bool regularFile, qint64 size) {
    if (!regularFile)
        return Failed(ReadError::NotRegularFile);
    if (size > kMaxRoadTextSize)
        return Failed(ReadError::WrongSize, size);
    return std::nullopt;
}

#ifdef Q_OS_UNIX

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

TextFileRead ReadFromFileSystem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);

    // As with roads: what is not a regular file is turned away before it is opened, since
    // opening some devices has effects...
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return Failed(ReadError::Missing);
        return Failed(ReadError::Unreadable, -1, ErrorText(error));
    }
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size))
        return *refusal;

    // ...and checked again once open, since the path may have been replaced in between;
    // O_NONBLOCK keeps the open from waiting for a writer should it now be a FIFO.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Failed(ReadError::Unreadable, -1, ErrorText(errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(ReadError::Unreadable, -1, file.errorString());
    }
    if (::fstat(fd, &info) != 0)
        return Failed(ReadError::Unreadable, -1, ErrorText(errno));
    if (auto refusal = Refusal(S_ISREG(info.st_mode), info.st_size))
        return *refusal;

    // One byte past the bound tells a file that grew beyond it since.
    const QByteArray text = file.read(kMaxRoadTextSize + 1);
    if (file.error() != QFileDevice::NoError)
        return Failed(ReadError::Unreadable, -1, file.errorString());
    if (text.size() > kMaxRoadTextSize)
        return Failed(ReadError::WrongSize, std::max<qint64>(text.size(), file.size()));
    return TextFileRead{text, ReadError::None, text.size(), {}};
}

#else

// Without POSIX calls the path is checked before it is opened and the open file's size
// again afterwards, as for roads.
TextFileRead ReadFromFileSystem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return Failed(ReadError::Missing);
    if (auto refusal = Refusal(info.isFile(), info.size()))
        return *refusal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failed(ReadError::Unreadable, -1, file.errorString());
    const QByteArray text = file.read(kMaxRoadTextSize + 1);
    if (file.error() != QFileDevice::NoError)
        return Failed(ReadError::Unreadable, -1, file.errorString());
    if (text.size() > kMaxRoadTextSize)
        return Failed(ReadError::WrongSize, std::max<qint64>(text.size(), file.size()));
    return TextFileRead{text, ReadError::None, text.size(), {}};
}

#endif

} // namespace

TextFileRead ReadTextFile(const QString& path) {
    return ReadFromFileSystem(path);
}

} // namespace brevalt
