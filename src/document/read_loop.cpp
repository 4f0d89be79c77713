#include "read_loop.h"

#include <cerrno>

namespace brevalt {

std::optional<RoadImage::Bytes> ReadRoadBytes(const ReadFunction& read) {
    RoadImage::Bytes bytes;
    std::size_t got = 0;
    while (got < bytes.size()) {
        const std::ptrdiff_t n = read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            return std::nullopt; // the file shrank after its size was checked
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

} // namespace brevalt
