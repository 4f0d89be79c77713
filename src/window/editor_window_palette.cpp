// The "Palette" page: paint colour, boost colour, palette cells and bright flags.

#include "editor_window.h"

#include "controls/check_box.h"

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
    editor_.SwitchBrightAt(visualRow);
    UpdateDisplay();
    // The empty row has no flag to switch, and its box, which the click ticked or unticked,
    // is put back unticked, whatever its first cell holds, until a later refresh.
    if (KindOfPaletteRow(editor_.RowShownAt(Grid::Palette, visualRow)) == PaletteRowKind::Empty)
        brightBoxes_[visualRow]->setChecked(false);
}

void EditorWindow::ScrollBarChange(Grid grid, int position) {
    // A stroke on the grid goes on to the cell that scrolls under the pointer.
    editor_.MoveBar(grid, position);
    UpdateDisplay();
}

} // namespace brevalt
