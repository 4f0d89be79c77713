#pragma once

// Editors set up for the tests that drive the editing core without a window.

#include "editor.h"
#include "road_image.h"

namespace brevalt::testing {

// The new road at the start view, with palette row `left` picked for the left button and
// `right` for the right one, as the pick grid leaves them; the start pair cannot be picked.
inline Editor EditorWithPicks(int left, int right) {
    Editor editor;
    ViewState view = editor.view();
    view.LeftPick = left;
    view.RightPick = right;
    editor.SetView(view);
    return editor;
}

// The editor at the start view on `road`, as a load of it would leave it.
inline Editor EditorOn(const RoadImage& road) {
    Editor editor;
    editor.SetRoad(road);
    return editor;
}

} // namespace brevalt::testing
