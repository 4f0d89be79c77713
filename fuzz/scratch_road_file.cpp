/*
 * Gives each process one scratch road file, named with its process id, in the folder ScratchFolder
 * picks. CheckRoundTrip writes the image through WriteRoadFile and reads it back with
 * ReadRoadFileWithReason; the destructor deletes the file.
 */
#include "scratch_road_file.h"

#include "check.h"
#include "road_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

namespace brevalt::fuzz {

namespace {

QString ScratchFolder() {
    // An empty TMPDIR is passed over as if it were unset.
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp)
        return QString::fromLocal8Bit(tmp);
    // Memory-backed where there is one: a save per input would otherwise wear a disk.
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir())
        return QStringLiteral("/dev/shm");
    return QStringLiteral("/tmp");
}

} // namespace

ScratchRoadFile::ScratchRoadFile()
    : path_(QDir(ScratchFolder()).filePath(QStringLiteral("brevalt-fuzz-%1.bin").arg(::getpid()))) {
}

ScratchRoadFile::~ScratchRoadFile() {
    QFile::remove(path_);
}

void ScratchRoadFile::CheckRoundTrip(const RoadImage& image) const {
    FUZZ_CHECK(WriteRoadFile(path_, image), "saving to %s failed", qPrintable(path_));
    const RoadFileRead read = ReadRoadFileWithReason(path_);
    // The reason code and size read tell apart the ways the load can fail.
    FUZZ_CHECK(read.bytes.has_value(), "loading %s failed (reason %d, size %lld)",
               qPrintable(path_), static_cast<int>(read.error), static_cast<long long>(read.size));
    FUZZ_CHECK(*read.bytes == image.bytes(), "the road read back differs from the road saved");
}

} // namespace brevalt::fuzz
