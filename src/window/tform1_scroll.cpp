// The three grids scroll: each offset is the bar's maximum minus its position, so the thumb
// at the bottom shows the lowest rows and high rows stand on top, as in the grids.

#include "tform1.h"

#include "controls/scroll_bar.h"

namespace brevalt {

void TForm1::PaletteScrollBarChange(ScrollBar* Sender) {
    View.PaletteOffset = Sender->Max() - Sender->Position();
    UpdateDisplay();
}

void TForm1::PickScrollBarChange(ScrollBar* Sender) {
    View.PickOffset = Sender->Max() - Sender->Position();
    UpdateDisplay();
}

void TForm1::RoadScrollBarChange(ScrollBar* Sender) {
    View.RoadOffset = Sender->Max() - Sender->Position();
    UpdateDisplay();
}

} // namespace brevalt
