#pragma once

// Scrolling on: the road grid moving on under a pointer held past its top or bottom edge, so
// that a drag reaches rows the grid does not show. Past the top edge the higher rows come in,
// past the bottom edge the lower ones, faster the further past the edge the pointer is. How
// many rows come in is a function of the time held and the distance alone, however often it
// is asked. A road stroke scrolls on with it; so can any other drag on the road grid.

#include <chrono>
#include <cstdint>

namespace brevalt {

// When a pointer event came, on a clock that only runs forward.
using StrokeTime = std::chrono::milliseconds;

class EdgeScroll {
  public:
    explicit EdgeScroll(StrokeTime now) : lastStep_(now) {}

    // Whether the road scrolls on from the road grid's offset `offset`: the pointer is past an
    // edge that is not at its end of the road.
    bool ScrollsOn(int offset) const;

    // The rows due since the last step, taken: how far the road grid's offset moves on from
    // `offset`, up toward the road's end or down (negative) toward its start, never past
    // either end.
    int TakeRowsDue(int offset, StrokeTime now);

    // The pointer was seen `pastTheEdge` units past the top edge (positive) or the bottom edge
    // (negative) of the road grid, or at the height of a row (0), at `now`. The rows due at the
    // distance before must have been taken first.
    void SeePointer(int pastTheEdge, StrokeTime now);

  private:
    int pastTheEdge_ = 0;
    StrokeTime lastStep_;
    // The part of a row due since the rows last taken: speed times time held, in the units of
    // kRowDue (edge_scroll.cpp).
    std::int64_t due_ = 0;
};

} // namespace brevalt
