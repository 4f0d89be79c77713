// The "Palette" page: paint colour, boost colour, palette cells and bright flags.

#include "editor_window.h"

namespace brevalt {

void EditorWindow::ColourPanelClick(int colour) {
    editor_.ChooseColour(colour);
    UpdateDisplay();
}

void EditorWindow::BoostRadioClick(int colour) {
    editor_.ChooseBoostColour(colour);
    UpdateDisplay();
}

void EditorWindow::BrightBoxClick(int visualRow) {
    // The click has switched the box already; where the row's flag stays as it was (the empty
    // row has none to switch), the refresh puts the box back.
    editor_.SwitchBrightAt(visualRow);
    UpdateDisplay();
}

void EditorWindow::ScrollBarChange(Grid grid, int position) {
    // A stroke on the grid goes on to the cell that scrolls under the pointer.
    editor_.MoveBar(grid, position);
    UpdateDisplay();
}

} // namespace brevalt
