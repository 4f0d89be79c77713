// The "Palette" page: paint colour, boost colour, palette cells and bright flags.

#include "editor_window.h"

#include "controls/check_box.h"

#include <QSignalBlocker>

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
    if (!editor_.SwitchBrightAt(visualRow)) {
        // The empty row has no flag to switch: put its box back without a refresh, quietly,
        // or unticking it would come back here as another click.
        const QSignalBlocker quiet(brightBoxes_[visualRow]);
        brightBoxes_[visualRow]->setChecked(false);
        return;
    }
    UpdateDisplay();
}

void EditorWindow::ScrollBarChange(Grid grid, int position) {
    // A stroke on the grid goes on to the cell that scrolls under the pointer.
    editor_.MoveBar(grid, position);
    UpdateDisplay();
}

} // namespace brevalt
