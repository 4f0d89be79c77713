/*
 * Holds two stacks of road copies: Record pushes onto the undo stack and empties redo, while Undo
 * and Redo each pop one stack and push the current road onto the other.
 */
#include "history.h"

namespace brevalt {

void History::Record(const RoadImage& before) {
    redo_.clear();
    undo_.push_back(before);
    // Each record grows the deque by one, so dropping the front keeps it at steps_ copies at most.
    if (undo_.size() > steps_)
        undo_.pop_front();
}

std::optional<RoadImage> History::Undo(const RoadImage& current) {
    if (undo_.empty())
        return std::nullopt;
    const RoadImage before = undo_.back();
    undo_.pop_back();
    redo_.push_back(current);
    return before;
}

std::optional<RoadImage> History::Redo(const RoadImage& current) {
    if (redo_.empty())
        return std::nullopt;
    const RoadImage after = redo_.back();
    redo_.pop_back();
    undo_.push_back(current);
    return after;
}

} // namespace brevalt
