/*
 * Carries out the editor's actions outside strokes. Each action that may change the road runs
 * inside AsStep, which copies the road first and records that copy in the history only when the
 * bytes differ afterwards. Undo and redo both go through TakeFromHistory, which refuses during a
 * stroke and uses ShowChangedRows to bring a changed road row into view. Each grid's bar maps to
 * one offset in the view, chosen by OffsetIn.
 */
#include "editor.h"

#include "new_road.h"
#include "palette_rules.h"
#include "road_load_save.h"
#include "text_rules.h"

#include <algorithm>
#include <span>
#include <variant>

namespace brevalt {

Editor::Editor() : road_(NewRoad()) {}

void Editor::ChooseColour(int colour) {
    view_.SelectedColour = colour;
}

void Editor::ChooseBoostColour(int colour) {
    AsStep([&] { road_.BoostColour() = static_cast<Byte>(colour); });
}

void Editor::PaintPaletteCellAt(int column, int visualRow) {
    // The visual row is turned into a palette row at the current offset before the paint rule
    // applies.
    AsStep([&] { PaintPaletteCellOfRow(RowShownAt(Grid::Palette, visualRow), column); });
}

void Editor::PaintPaletteCellOfRow(int row, int column) {
    PaintPaletteCell(road_, row, column, view_.SelectedColour);
}

void Editor::SwitchBrightAt(int visualRow) {
    AsStep([&] { ToggleBright(road_, RowShownAt(Grid::Palette, visualRow)); });
}

int Editor::BarPosition(Grid grid) const {
    return BarPositionFor(grid, OffsetOf(grid));
}

void Editor::MoveBar(Grid grid, int position) {
    // The position is clamped to 0..BarMaximum first. If a stroke is on this grid, the stroke then
    // catches up with the cell that scrolled under the still pointer.
    OffsetOf(grid) = OffsetFor(grid, std::clamp(position, 0, BarMaximum(grid)));
    // The grid moved under the pointer: a stroke on it goes on to the cell now there.
    if (stroke_ && std::visit([](const auto& stroke) { return stroke.grid; }, *stroke_) == grid)
        FollowPointer();
}

void Editor::PickAt(int visualRow, PickButton button) {
    PickPaletteRow(view_, RowShownAt(Grid::Pick, visualRow), button);
}

void Editor::PaintRoadRowAt(int visualRow, PickButton button) {
    selection_.reset();
    AsStep([&] { PaintRoadRow(road_, view_, RowShownAt(Grid::Road, visualRow), button); });
}

void Editor::InsertRow() {
    selection_.reset();
    AsStep([&] { InsertRoadRow(road_, view_, MiddleRoadRow(view_)); });
}

void Editor::DeleteRow() {
    selection_.reset();
    AsStep([&] { DeleteRoadRow(road_, MiddleRoadRow(view_)); });
}

void Editor::StoreText(TextField field, std::u32string_view text) {
    AsStep([&] { StoreFieldText(road_, field, text); });
}

void Editor::StepStripe(int stripe) {
    AsStep([&] { StepStripeColour(road_, stripe); });
}

void Editor::StoreTime(int minutes, int tens, int units) {
    AsStep([&] { brevalt::StoreTime(road_, minutes, tens, units); });
}

void Editor::Load(const std::optional<RoadImage::Bytes>& read) {
    // AsStep records a step only if the load changed bytes; a failed read that leaves the road
    // alone is no step.
    AsStep([&] { LoadRoad(road_, read); });
    // Whatever came of it, the rows of the road before are no place to paint or paste from.
    anchor_.reset();
    selection_.reset();
}

int Editor::CompleteForSave() {
    // The finish row comes back through AsStep, and the completion is one step if it changed
    // anything.
    return AsStep([&] { return CompleteRoadForSave(road_); });
}

void Editor::Undo() {
    TakeFromHistory(&History::Undo);
}

void Editor::Redo() {
    TakeFromHistory(&History::Redo);
}

void Editor::TakeFromHistory(std::optional<RoadImage> (History::*take)(const RoadImage&)) {
    if (stroke_)
        return;
    // The history is given the current road so that it can be redone or undone in turn.
    const std::optional<RoadImage> road = (history_.*take)(road_);
    if (!road)
        return;
    // This must run before the assignment, because it compares the old road with the new.
    ShowChangedRows(road_, *road);
    road_ = *road;
}

void Editor::RecordStepFrom(const RoadImage& before) {
    // During a stroke nothing is recorded here; EndStroke records the whole stroke from
    // roadAtPress.
    if (!stroke_ && road_ != before)
        history_.Record(before);
}

void Editor::ShowChangedRows(const RoadImage& from, const RoadImage& to) {
    const auto rows = [](const RoadImage& road) {
        // Byte kRowsAt + n belongs to road row n; only these row bytes decide what to show.
        return std::span(road.bytes()).subspan(kRowsAt);
    };
    const auto before = rows(from);
    const auto after = rows(to);
    if (std::ranges::equal(before, after))
        return;
    const int lowest = view_.RoadOffset;
    const int highest = view_.RoadOffset + kRoadGridRows - 1;
    const auto changed = [&](int row) {
        return before[static_cast<std::size_t>(row)] != after[static_cast<std::size_t>(row)];
    };
    // If any changed row is already in view, the grid stays where it is.
    for (int row = lowest; row <= highest; ++row)
        if (changed(row))
            return;
    // Outward from the rows in view, the lower side first at each distance, so that the
    // lower of two as near wins.
    for (int distance = 1; distance < kRoadRowCount; ++distance) {
        if (lowest - distance >= 0 && changed(lowest - distance)) {
            // The changed row below the view becomes the grid's bottom row.
            view_.RoadOffset = lowest - distance;
            return;
        }
        if (highest + distance < kRoadRowCount && changed(highest + distance)) {
            // The changed row above the view becomes its top row. For example, with kRoadGridRows
            // 8 and an offset of 10, rows 10 to 17 are shown. A change at row 20 is at distance 3,
            // so the offset becomes 20 − 7 = 13, showing rows 13 to 20.
            view_.RoadOffset = highest + distance - (kRoadGridRows - 1);
            return;
        }
    }
}

int Editor::RowShownAt(Grid grid, int visualRow) const {
    return RowAtVisualRow(OffsetOf(grid), GridRows(grid), visualRow);
}

namespace {

// The offset a bar sets, in a view that may be const.
template <typename View> auto& OffsetIn(View& view, Grid grid) {
    // Grid::Road breaks out to the return below, so any grid that is neither Palette nor Pick gets
    // RoadOffset. With a const view, auto& deduces a const reference, and the const OffsetOf
    // returns a copy.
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
