// Strokes: what a mouse button held down on a grid paints or picks while the pointer moves.

#include "editor.h"

#include <cstdlib>

namespace brevalt {

namespace {

int TowardZero(int from, int to) {
    return from < to ? 1 : from > to ? -1 : 0;
}

} // namespace

void Editor::BeginRoadStroke(int visualRow, PickButton button) {
    PaintRoadRowAt(visualRow, button);
    stroke_.reset();
    if (button != PickButton::Middle)
        stroke_ = Stroke{.grid = Stroke::Grid::Road, .button = button, .row = RoadRowAt(visualRow)};
}

bool Editor::ContinueRoadStroke(int visualRow) {
    if (!stroke_ || stroke_->grid != Stroke::Grid::Road)
        return false;
    const int target = RoadRowAt(visualRow);
    if (stroke_->row == target)
        return false;
    // One row at a time, so that a pointer faster than its motion events leaves no gap.
    stroke_->row += TowardZero(stroke_->row, target);
    PaintRoadRow(road_, view_, stroke_->row, stroke_->button);
    return true;
}

void Editor::BeginPickStroke(int visualRow, PickButton button) {
    PickAt(visualRow, button);
    stroke_.reset();
    if (button != PickButton::Middle)
        stroke_ = Stroke{.grid = Stroke::Grid::Pick, .button = button, .row = PickRowAt(visualRow)};
}

bool Editor::ContinuePickStroke(int visualRow) {
    if (!stroke_ || stroke_->grid != Stroke::Grid::Pick)
        return false;
    const int row = PickRowAt(visualRow);
    if (stroke_->row == row)
        return false;
    stroke_->row = row;
    PickPaletteRow(view_, row, stroke_->button);
    return true;
}

void Editor::BeginPaletteStroke(int column, int visualRow) {
    const int row = PaletteRowAt(visualRow);
    stroke_ = Stroke{.grid = Stroke::Grid::Palette,
                     .row = row,
                     .column = column,
                     .firstRow = row,
                     .firstColumn = column};
}

std::optional<bool> Editor::ContinuePaletteStroke(int column, int visualRow) {
    if (!stroke_ || stroke_->grid != Stroke::Grid::Palette)
        return std::nullopt;
    Stroke& stroke = *stroke_;
    const int row = PaletteRowAt(visualRow);
    if (!stroke.onGrid) {
        // Back on the grid after leaving it: the cell entered starts afresh.
        stroke.onGrid = true;
        stroke.row = row;
        stroke.column = column;
        if (row == stroke.firstRow && column == stroke.firstColumn && !stroke.leftFirst)
            return std::nullopt;
        stroke.leftFirst = true;
        return PaintPaletteCellOfRow(row, column);
    }
    if (stroke.row == row && stroke.column == column)
        return std::nullopt;
    if (!stroke.leftFirst) {
        // The click the stroke began with becomes a paint once it leaves its cell.
        stroke.leftFirst = true;
        return PaintPaletteCellOfRow(stroke.firstRow, stroke.firstColumn);
    }
    // One cell at a time, each sharing a side with the last, toward the pointer's cell: the
    // cells a fast pointer crossed between two motion events. Along the way that is further
    // to go, so that the steps follow the line between the two.
    if (std::abs(column - stroke.column) >= std::abs(row - stroke.row))
        stroke.column += TowardZero(stroke.column, column);
    else
        stroke.row += TowardZero(stroke.row, row);
    return PaintPaletteCellOfRow(stroke.row, stroke.column);
}

void Editor::LosePaletteStroke() {
    if (stroke_ && stroke_->grid == Stroke::Grid::Palette)
        stroke_->onGrid = false;
}

bool Editor::EndPaletteStroke(bool releasedOnFirstCell) {
    if (!stroke_ || stroke_->grid != Stroke::Grid::Palette)
        return false;
    const Stroke stroke = *stroke_;
    stroke_.reset();
    if (stroke.leftFirst || !releasedOnFirstCell)
        return false;
    return PaintPaletteCellOfRow(stroke.firstRow, stroke.firstColumn);
}

void Editor::EndStroke() {
    stroke_.reset();
}

bool Editor::InRoadStroke() const {
    return stroke_ && stroke_->grid == Stroke::Grid::Road;
}

} // namespace brevalt
