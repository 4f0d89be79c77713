// The three grids scroll: each offset is the bar's maximum minus its position, so the thumb
// at the bottom shows the lowest rows and high rows stand on top, as in the grids.

#include "tform1.h"

#include "controls/scroll_bar.h"

namespace brevalt {

void TForm1::PaletteScrollBarChange(ScrollBar* Sender) {
    ScrollGrid(View.PaletteOffset, Sender);
}

void TForm1::PickScrollBarChange(ScrollBar* Sender) {
    ScrollGrid(View.PickOffset, Sender);
}

void TForm1::RoadScrollBarChange(ScrollBar* Sender) {
    ScrollGrid(View.RoadOffset, Sender);
}

void TForm1::ScrollGrid(std::int32_t& offset, const ScrollBar* bar) {
    offset = bar->Max() - bar->Position();
    UpdateDisplay();
}

} // namespace brevalt
