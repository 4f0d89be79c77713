/*
 * Road files are read through ReadRegularFile with an exact size of 1024 and written through
 * WriteFileAtomically.
 */
#include "road_file.h"

#include <algorithm>

namespace brevalt {

RoadFileRead RoadOf(const FileRead& read) {
    RoadFileRead road{std::nullopt, read.error, read.size, read.moreThanSize, read.reason};
    // The bytes are copied only when exactly kImageSize came. Otherwise the road has none but
    // keeps the read's error, size and reason.
    if (read.bytes && read.bytes->size() == kImageSize) {
        road.bytes.emplace();
        std::copy(read.bytes->begin(), read.bytes->end(), road.bytes->begin());
    }
    return road;
}

RoadFileRead ReadRoadFileWithReason(const QString& path) {
    return RoadOf(ReadRegularFile(path, kRoadFileSize));
}

std::optional<RoadImage::Bytes> ReadRoadFile(const QString& path) {
    return ReadRoadFileWithReason(path).bytes;
}

FileWrite WriteRoadFileWithReason(const QString& path, const RoadImage& image) {
    const auto& bytes = image.bytes();
    // All 1024 image bytes are written whatever they hold.
    return WriteFileAtomically(path,
                               QByteArray(reinterpret_cast<const char*>(bytes.data()), kImageSize));
}

bool WriteRoadFile(const QString& path, const RoadImage& image) {
    return WriteRoadFileWithReason(path, image).written();
}

} // namespace brevalt
