#pragma once

// What must hold whatever the road and whatever the user does. Each check aborts with a
// message when it breaks.

#include "actions.h"
#include "display_model.h"
#include "editor.h"
#include "road_image.h"
#include "view_state.h"

#include <string>
#include <string_view>

namespace brevalt::fuzz {

// The action changed no image byte outside those its rule owns: palette rules the boost
// colour and palette rows 1-43, road rules the rows past the start zone, a paste the course
// rows, text rules their own field, stripe or time digits, a save the length and the rows past
// the start zone. A press with Ctrl on the road grid and a copy change none. While a stroke
// that paints is on (`inStroke`, before the action), moves, ticks, a bar and its end may paint
// what a stroke paints. Escape, undo and redo may change anything.
void CheckChangedBytes(const Action& action, bool inStroke, const RoadImage& before,
                       const RoadImage& after);

// The action changed no part of the view state but its own: a bar its offset, a colour
// panel the selected colour, a pick panel the picks; a stroke the picks and, scrolling on,
// the road's offset; undo, redo and a paste the road's offset, to show what changed.
void CheckChangedView(const Action& action, bool inStroke, const ViewState& before,
                      const ViewState& after);

// Every step the history holds changes the road; undoing every step returns the road the
// session began with, and redoing them all the road it ended with.
void CheckHistory(Editor& editor, const RoadImage& first, const RoadImage& last);

// Every offset lies within its bar's range, the selected colour is a colour, and each pick
// is a palette row that can be picked.
void CheckViewInRange(const ViewState& view);

// The selection holds course rows only, the lowest first, and the anchor is a road row.
void CheckSelection(const Editor& editor);

// What a copy put on the clipboard reads back, as a paste reads it, as the selected rows
// with the values the road holds there.
void CheckCopy(const Editor& editor, const std::string& copied);

// A paste of `text` that changed the road from `before` was one step: an undo gives back that
// road and a redo the one after; a text that gives road rows cleared the selection. Leaves the
// editor as it found it, the road grid's offset too.
void CheckPaste(Editor& editor, std::string_view text, const RoadImage& before);

// Every palette byte in its normal form: colour × 9, plus 64 when bright.
void CheckPaletteNormal(const RoadImage& image, const char* when);

// A completed road: the finish row lies in the course or just past it, every row from it to
// the end holds the checker row of its parity, the length is finish row - 10, nothing else
// changed, and completing again changes nothing.
void CheckCompletion(const RoadImage& before, const RoadImage& after, int finishRow);

// What the window applies stays within its controls: a boost radio that exists, time values
// that the boxes can show.
void CheckDisplay(const DisplayModel& model);

} // namespace brevalt::fuzz
