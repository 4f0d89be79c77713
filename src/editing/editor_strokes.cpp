// Strokes: what a mouse button held down on a grid paints or picks while the pointer moves.

#include "editor.h"

#include <algorithm>
#include <cstdlib>

namespace brevalt {

namespace {

// How fast the road scrolls on with the pointer past the road grid's edge: from the slowest
// just past it to the fastest this far past and beyond, in rows a hundred seconds.
constexpr std::int64_t kSlowestScrollOn = 1500;
constexpr std::int64_t kFastestScrollOn = 10000;
constexpr int kFastestPastTheEdge = 100;
// A row is due when the rows a hundred seconds times the milliseconds make this.
constexpr std::int64_t kRowDue = 100 * 1000;

std::int64_t ScrollOnSpeed(int pastTheEdge) {
    const int reach = std::min(std::abs(pastTheEdge), kFastestPastTheEdge);
    return kSlowestScrollOn + (kFastestScrollOn - kSlowestScrollOn) * reach / kFastestPastTheEdge;
}

// Moves `row` one row at a time to `target`, handing each row it comes to to `visit`, so that
// a pointer faster than its motion events leaves no row out. Returns whether it moved.
template <typename Visit> bool WalkRows(int& row, int target, Visit visit) {
    const bool moves = row != target;
    while (row != target) {
        row += row < target ? 1 : -1;
        visit(row);
    }
    return moves;
}

} // namespace

bool Editor::Press(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    if (stroke_)
        return false;
    return StartStroke(grid, point, button, now);
}

bool Editor::ShiftPress(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    if (stroke_)
        return false;
    if (grid != Grid::Road || !anchor_)
        return StartStroke(grid, point, button, now);
    const RoadImage before = road_;
    const int row = RoadRowAt(VisualRowNearest(grid, point));
    for (int r = std::min(*anchor_, row); r <= std::max(*anchor_, row); ++r)
        PaintRoadRow(road_, view_, r, button);
    StartStroke(grid, point, button, now);
    // The stretch and the stroke that follows are one step.
    if (stroke_)
        stroke_->roadAtPress = before;
    else
        RecordStepFrom(before);
    return true;
}

bool Editor::StartStroke(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    Stroke stroke;
    stroke.grid = grid;
    stroke.button = button;
    stroke.point = point;
    stroke.lastScroll = now;
    stroke.roadAtPress = road_;
    const int visualRow = VisualRowNearest(grid, point);
    switch (grid) {
    case Grid::Road:
        stroke.row = RoadRowAt(visualRow);
        anchor_ = stroke.row;
        PaintRoadRow(road_, view_, stroke.row, button);
        break;
    case Grid::Pick:
        if (button != PickButton::Middle)
            stroke.pickAtPress = PickOf(button);
        PickAt(visualRow, button);
        stroke.row = PickRowAt(visualRow);
        break;
    case Grid::Palette: {
        const std::optional<GridCell> cell = CellAt(grid, point);
        if (button != PickButton::Left || !cell)
            return false;
        stroke.alongPalette = AlongPalette(point);
        stroke.firstRow = PaletteRowAt(cell->visualRow);
        stroke.firstColumn = cell->column;
        stroke_ = stroke;
        // Nothing is painted before a release or a move to another cell.
        return false;
    }
    }
    if (button != PickButton::Middle)
        stroke_ = stroke;
    // A click on the road or the pick grid refreshes the window, whether it changed anything
    // or not.
    return true;
}

bool Editor::MovePointer(GridPoint point, StrokeTime now) {
    if (!stroke_)
        return false;
    // The rows due at the old speed are scrolled before the new place sets another.
    bool changed = AdvanceScrollOn(now);
    Stroke& stroke = *stroke_;
    stroke.point = point;
    if (stroke.grid == Grid::Road) {
        const int past = PastTheEdge(Grid::Road, point);
        if (past == 0 || stroke.pastTheEdge == 0 || (past > 0) != (stroke.pastTheEdge > 0))
            stroke.rowsDue = 0;
        stroke.pastTheEdge = past;
        stroke.lastScroll = now;
    }
    changed |= FollowPointer();
    return changed;
}

bool Editor::Release(PickButton button, GridPoint point, StrokeTime now) {
    if (!stroke_ || button != stroke_->button)
        return false;
    const bool changed = MovePointer(point, now);
    return EndStroke() || changed;
}

bool Editor::EndStroke() {
    if (!stroke_)
        return false;
    const Stroke stroke = *stroke_;
    if (stroke.grid == Grid::Road)
        anchor_ = RoadRowUnderPointer();
    stroke_.reset();
    bool shown = false;
    if (stroke.grid == Grid::Palette && !stroke.leftFirst) {
        // Released on the cell it began on, never having left it: a click, which paints that
        // cell.
        const std::optional<GridCell> cell = CellAt(Grid::Palette, stroke.point);
        if (cell && cell->column == stroke.firstColumn &&
            PaletteRowAt(cell->visualRow) == stroke.firstRow)
            shown = PaintPaletteCellOfRow(stroke.firstRow, stroke.firstColumn) !=
                    PalettePaint::EmptyRow;
    }
    RecordStepFrom(stroke.roadAtPress);
    return shown;
}

bool Editor::CancelStroke() {
    if (!stroke_)
        return false;
    const Stroke& stroke = *stroke_;
    road_ = stroke.roadAtPress;
    if (stroke.grid == Grid::Pick)
        PickOf(stroke.button) = stroke.pickAtPress;
    if (stroke.grid == Grid::Road)
        anchor_ = RoadRowUnderPointer();
    stroke_.reset();
    return true;
}

std::int32_t& Editor::PickOf(PickButton button) {
    return button == PickButton::Right ? view_.RightPick : view_.LeftPick;
}

int Editor::RoadRowUnderPointer() const {
    return RoadRowAt(VisualRowNearest(Grid::Road, stroke_->point));
}

std::optional<PickButton> Editor::StrokeButton() const {
    if (!stroke_)
        return std::nullopt;
    return stroke_->button;
}

bool Editor::ScrollOn(StrokeTime now) {
    return AdvanceScrollOn(now);
}

bool Editor::ScrollingOn() const {
    if (!stroke_ || stroke_->grid != Grid::Road || stroke_->pastTheEdge == 0)
        return false;
    return stroke_->pastTheEdge > 0 ? view_.RoadOffset < kRoadOffsetMax : view_.RoadOffset > 0;
}

bool Editor::AdvanceScrollOn(StrokeTime now) {
    if (!ScrollingOn()) {
        if (stroke_)
            stroke_->lastScroll = std::max(stroke_->lastScroll, now);
        return false;
    }
    Stroke& stroke = *stroke_;
    const std::int64_t elapsed = (now - stroke.lastScroll).count();
    if (elapsed <= 0)
        return false;
    stroke.lastScroll = now;
    stroke.rowsDue += ScrollOnSpeed(stroke.pastTheEdge) * elapsed;
    // Past the top edge the higher rows come in, past the bottom edge the lower ones.
    const int direction = stroke.pastTheEdge > 0 ? 1 : -1;
    bool scrolled = false;
    for (; stroke.rowsDue >= kRowDue; stroke.rowsDue -= kRowDue) {
        const int offset = view_.RoadOffset + direction;
        if (offset < 0 || offset > kRoadOffsetMax) {
            stroke.rowsDue = 0;
            break;
        }
        view_.RoadOffset = offset;
        FollowOnRoad();
        scrolled = true;
    }
    return scrolled;
}

bool Editor::FollowPointer() {
    switch (stroke_->grid) {
    case Grid::Road:
        return FollowOnRoad();
    case Grid::Pick:
        return FollowOnPicks();
    case Grid::Palette:
        return FollowOnPalette();
    }
    return false;
}

bool Editor::FollowOnRoad() {
    Stroke& stroke = *stroke_;
    return WalkRows(stroke.row, RoadRowUnderPointer(),
                    [&](int row) { PaintRoadRow(road_, view_, row, stroke.button); });
}

bool Editor::FollowOnPicks() {
    // Every row crossed is picked in turn, so the pick ends on the last row crossed that can
    // be picked, however fast the pointer went.
    Stroke& stroke = *stroke_;
    return WalkRows(stroke.row, PickRowAt(VisualRowNearest(Grid::Pick, stroke.point)),
                    [&](int row) { PickPaletteRow(view_, row, stroke.button); });
}

LatticePoint Editor::AlongPalette(GridPoint point) const {
    // Turned so that y counts up the palette's rows from the bottom of row 0: cell (column,
    // palette row) of the palette, whatever the grid's offset.
    const int pitch = CellPitch(Grid::Palette);
    return {point.x, (view_.PaletteOffset + kPaletteGridRows) * pitch - 1 - point.y};
}

bool Editor::FollowOnPalette() {
    Stroke& stroke = *stroke_;
    const LatticePoint to = AlongPalette(stroke.point);
    const auto crossed = CellsCrossed(stroke.alongPalette, to, CellPitch(Grid::Palette));
    stroke.alongPalette = to;
    bool shown = false;
    for (const LatticeCell cell : crossed) {
        const bool onGrid = cell.x >= 0 && cell.x < kCellsPerRow && cell.y >= view_.PaletteOffset &&
                            cell.y < view_.PaletteOffset + kPaletteGridRows;
        if (onGrid && EnterPaletteCell(cell.y, cell.x))
            shown = true;
    }
    return shown;
}

bool Editor::EnterPaletteCell(int row, int column) {
    // Each paint is shown but one on the empty row, which a click leaves without a refresh.
    const auto paint = [this](int r, int c) {
        return PaintPaletteCellOfRow(r, c) != PalettePaint::EmptyRow;
    };
    Stroke& stroke = *stroke_;
    if (stroke.leftFirst)
        return paint(row, column);
    // Back on the cell it began on, never having entered another: still a click.
    if (row == stroke.firstRow && column == stroke.firstColumn)
        return false;
    // The click the stroke began with becomes a paint once it enters another cell.
    stroke.leftFirst = true;
    const bool first = paint(stroke.firstRow, stroke.firstColumn);
    return paint(row, column) || first;
}

} // namespace brevalt
