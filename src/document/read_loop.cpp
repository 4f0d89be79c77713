/*
 * Fills a buffer through repeated read calls until the limit, end of file or a failure.
 */
#include "read_loop.h"

#include <cerrno>

namespace brevalt {

Gathered GatherBytes(const ReadFunction& read, qint64 most) {
    Gathered gathered;
    gathered.bytes.resize(most);
    qint64 got = 0;
    while (got < most) {
        const std::ptrdiff_t n =
            read(gathered.bytes.data() + got, static_cast<std::size_t>(most - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A failure that left errno at 0 still reports an error, as EIO.
            gathered.error = errno != 0 ? errno : EIO;
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    gathered.bytes.truncate(got);
    return gathered;
}

} // namespace brevalt
