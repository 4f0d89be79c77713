#pragma once

// The loop that gathers one road's bytes from a file, apart from how the file is opened, so
// that every way a read can end (short, interrupted, failed, in pieces) can be tried.

#include "road_image.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace brevalt {

// One read in the manner of POSIX read(): fills at most `size` bytes at `buffer` and returns
// how many it filled, 0 at end of file, or -1 with errno set.
using ReadFunction = std::function<std::ptrdiff_t(Byte* buffer, std::size_t size)>;

// Gathers a road's 1024 bytes through `read`, in as many calls as it takes; a call
// interrupted by a signal (EINTR) is made again. The bytes come back only when all 1024
// arrived: end of file before that (a file that shrank after its size was checked) or any
// other failure gives none, so a caller that replaces its road only from a result never keeps
// part of one.
std::optional<RoadImage::Bytes> ReadRoadBytes(const ReadFunction& read);

} // namespace brevalt
