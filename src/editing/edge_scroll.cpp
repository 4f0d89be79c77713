#include "edge_scroll.h"

#include "grid.h"

#include <algorithm>
#include <cstdlib>

namespace brevalt {

namespace {

// The speeds, in hundredths of a row a second: 15 rows a second just past the edge, rising
// evenly to 100 rows a second this far past it, and no faster beyond.
constexpr std::int64_t kSlowestScrollOn = 15 * 100;
constexpr std::int64_t kFastestScrollOn = 100 * 100;
constexpr int kFastestPastTheEdge = 100;
// A speed in hundredths of a row a second held for a time in milliseconds makes one row in
// this many.
constexpr std::int64_t kRowDue = 100 * 1000;

std::int64_t ScrollOnSpeed(int pastTheEdge) {
    const int reach = std::min(std::abs(pastTheEdge), kFastestPastTheEdge);
    return kSlowestScrollOn + (kFastestScrollOn - kSlowestScrollOn) * reach / kFastestPastTheEdge;
}

} // namespace

bool EdgeScroll::ScrollsOn(int offset) const {
    if (pastTheEdge_ == 0)
        return false;
    return pastTheEdge_ > 0 ? offset < kRoadOffsetMax : offset > 0;
}

int EdgeScroll::TakeRowsDue(int offset, StrokeTime now) {
    if (!ScrollsOn(offset)) {
        lastStep_ = std::max(lastStep_, now);
        return 0;
    }
    const std::int64_t elapsed = (now - lastStep_).count();
    if (elapsed <= 0)
        return 0;
    lastStep_ = now;
    due_ += ScrollOnSpeed(pastTheEdge_) * elapsed;
    const std::int64_t room = pastTheEdge_ > 0 ? kRoadOffsetMax - offset : offset;
    std::int64_t rows = due_ / kRowDue;
    if (rows > room) {
        // Stopped at the end of the road: nothing stays due there.
        rows = room;
        due_ = 0;
    } else {
        due_ -= rows * kRowDue;
    }
    return static_cast<int>(pastTheEdge_ > 0 ? rows : -rows);
}

void EdgeScroll::SeePointer(int pastTheEdge, StrokeTime now) {
    // Back over the rows, or past the other edge, what was due at the old place lapses.
    if (pastTheEdge == 0 || pastTheEdge_ == 0 || (pastTheEdge > 0) != (pastTheEdge_ > 0))
        due_ = 0;
    pastTheEdge_ = pastTheEdge;
    lastStep_ = now;
}

} // namespace brevalt
