#pragma once

// The road's history: a copy of the road before each step, so that every step can be taken
// back and made again. A road is 1 KiB, so ten thousand steps take about 10 MiB.

#include "road_image.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace brevalt {

inline constexpr std::size_t kHistorySteps = 10'000;

class History {
  public:
    explicit History(std::size_t steps = kHistorySteps) : steps_(steps) {}

    // A step was taken from `before`. What was undone is forgotten, and cannot be redone;
    // past the limit the oldest step goes.
    void Record(const RoadImage& before);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // The road before the last step, which `current` can be redone to; none when there is no
    // step to undo.
    std::optional<RoadImage> Undo(const RoadImage& current);
    // The road after the step undone last, which `current` can be undone to again.
    std::optional<RoadImage> Redo(const RoadImage& current);

  private:
    std::size_t steps_;
    std::deque<RoadImage> undo_;
    std::deque<RoadImage> redo_;
};

} // namespace brevalt
