// The "Palette" page: paint colour, boost colour, palette cells and bright flags.

#include "tform1.h"

#include "controls/check_box.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "palette_rules.h"

namespace brevalt {

void TForm1::ColourPanelClick(Panel* Sender) {
    View.SelectedColour = Sender->Tag;
    UpdateDisplay();
}

void TForm1::BoostRadioClick(RadioButton* Sender) {
    Image.BoostColour() = static_cast<Byte>(Sender->Tag);
    UpdateDisplay();
}

void TForm1::PalettePanelClick(Panel* Sender) {
    // The grid's geometry (57-pixel panels, 56 apart, first column at x = 112) makes these
    // divisions exact for every panel.
    const int column = Sender->Left() / Sender->Width() - 1;
    const int visualRow = Sender->Top() / Sender->Height();
    const int row = RowAtVisualRow(View.PaletteOffset, kPaletteGridRows, visualRow);
    if (KindOfPaletteRow(row) == PaletteRowKind::Empty)
        return;
    PaintPaletteCell(Image, row, column, View.SelectedColour);
    UpdateDisplay();
}

void TForm1::BrightCheckClick(CheckBox* Sender) {
    const int row = RowAtVisualRow(View.PaletteOffset, kPaletteGridRows, Sender->Tag);
    if (!ToggleBright(Image, row)) {
        // The empty row has no flag to switch: put its box back without a refresh. Unticking
        // it raises its click once more, which the cleared Ready turns away.
        const NotReady unticking(Ready);
        Sender->setChecked(false);
        return;
    }
    UpdateDisplay();
}

} // namespace brevalt
