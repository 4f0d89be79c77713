#include "editor.h"

#include "finish.h"
#include "new_road.h"
#include "palette_rules.h"
#include "text_rules.h"

#include <algorithm>

namespace brevalt {

Editor::Editor() : road_(NewRoad()) {}

void Editor::ChooseColour(int colour) {
    view_.SelectedColour = colour;
}

void Editor::ChooseBoostColour(int colour) {
    road_.BoostColour() = static_cast<Byte>(colour);
}

PalettePaint Editor::PaintPaletteCellAt(int column, int visualRow) {
    return PaintPaletteCellOfRow(PaletteRowAt(visualRow), column);
}

PalettePaint Editor::PaintPaletteCellOfRow(int row, int column) {
    if (KindOfPaletteRow(row) == PaletteRowKind::Empty)
        return PalettePaint::EmptyRow;
    return PaintPaletteCell(road_, row, column, view_.SelectedColour) ? PalettePaint::Painted
                                                                      : PalettePaint::Refused;
}

bool Editor::SwitchBrightAt(int visualRow) {
    return ToggleBright(road_, PaletteRowAt(visualRow));
}

int Editor::BarPosition(Grid grid) const {
    return BarPositionFor(grid, OffsetOf(grid));
}

void Editor::MoveBar(Grid grid, int position) {
    OffsetOf(grid) = OffsetFor(grid, std::clamp(position, 0, BarMaximum(grid)));
    // The grid moved under the pointer: a stroke on it goes on to the cell now there.
    if (stroke_ && stroke_->grid == grid)
        FollowPointer();
}

void Editor::PickAt(int visualRow, PickButton button) {
    PickPaletteRow(view_, PickRowAt(visualRow), button);
}

void Editor::PaintRoadRowAt(int visualRow, PickButton button) {
    PaintRoadRow(road_, view_, RoadRowAt(visualRow), button);
}

void Editor::InsertRow() {
    InsertRoadRow(road_, view_, MiddleRoadRow(view_));
}

void Editor::DeleteRow() {
    DeleteRoadRow(road_, MiddleRoadRow(view_));
}

void Editor::StoreText(TextField field, std::u32string_view text) {
    StoreFieldText(road_, field, text);
}

void Editor::StepStripe(int stripe) {
    StepStripeColour(road_, stripe);
}

void Editor::StoreTime(int minutes, int tens, int units) {
    brevalt::StoreTime(road_, minutes, tens, units);
}

void Editor::Load(const std::optional<RoadImage::Bytes>& read) {
    if (read)
        road_ = RoadImage(*read);
    NormalisePalette(road_);
}

int Editor::CompleteForSave() {
    return CompleteFinish(road_);
}

int Editor::PaletteRowAt(int visualRow) const {
    return RowAtVisualRow(view_.PaletteOffset, kPaletteGridRows, visualRow);
}

int Editor::PickRowAt(int visualRow) const {
    return RowAtVisualRow(view_.PickOffset, kPickGridRows, visualRow);
}

int Editor::RoadRowAt(int visualRow) const {
    return RowAtVisualRow(view_.RoadOffset, kRoadGridRows, visualRow);
}

namespace {

// The offset a bar sets, in a view that may be const.
template <typename View> auto& OffsetIn(View& view, Grid grid) {
    switch (grid) {
    case Grid::Palette:
        return view.PaletteOffset;
    case Grid::Pick:
        return view.PickOffset;
    case Grid::Road:
        break;
    }
    return view.RoadOffset;
}

} // namespace

std::int32_t& Editor::OffsetOf(Grid grid) {
    return OffsetIn(view_, grid);
}

std::int32_t Editor::OffsetOf(Grid grid) const {
    return OffsetIn(view_, grid);
}

} // namespace brevalt
