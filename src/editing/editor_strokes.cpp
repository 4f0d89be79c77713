// Strokes: what a mouse button held down on a grid paints, picks or selects while the pointer
// moves.

#include "editor.h"

#include "palette_rules.h"

#include <algorithm>
#include <utility>

namespace brevalt {

namespace {

// One handler for each kind of stroke, for std::visit.
template <typename... Handlers> struct ForEachKind : Handlers... { using Handlers::operator()...; };
template <typename... Handlers> ForEachKind(Handlers...) -> ForEachKind<Handlers...>;

// Moves `row` one row at a time to `target`, handing each row it comes to to `visit`, so that
// a pointer faster than its motion events leaves no row out.
template <typename Visit> void WalkRows(int& row, int target, Visit visit) {
    while (row != target) {
        row += row < target ? 1 : -1;
        visit(row);
    }
}

} // namespace

void Editor::Press(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    if (!stroke_)
        StartStroke(grid, point, button, now);
}

void Editor::ShiftPress(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    if (stroke_)
        return;
    if (grid != Grid::Road || !anchor_) {
        StartStroke(grid, point, button, now);
        return;
    }
    const RoadImage before = road_;
    const int row = RoadRowAtHeight(point);
    for (int r = std::min(*anchor_, row); r <= std::max(*anchor_, row); ++r)
        PaintRoadRow(road_, view_, r, button);
    StartStroke(grid, point, button, now);
    // The stretch and the stroke that follows are one step.
    if (stroke_)
        std::get<RoadStroke>(*stroke_).roadAtPress = before;
    else
        RecordStepFrom(before);
}

void Editor::CtrlPress(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    if (stroke_)
        return;
    if (grid != Grid::Road || button == PickButton::Middle) {
        StartStroke(grid, point, button, now);
        return;
    }
    StartSelecting(RoadRowAtHeight(point), point, button, now);
}

void Editor::CtrlShiftPress(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    if (stroke_)
        return;
    if (grid != Grid::Road || button == PickButton::Middle || !anchor_) {
        CtrlPress(grid, point, button, now);
        return;
    }
    StartSelecting(*anchor_, point, button, now);
}

void Editor::StartSelecting(int from, GridPoint point, PickButton button, StrokeTime now) {
    anchor_ = from;
    SelectStroke stroke{.button = button,
                        .point = point,
                        .roadAtPress = road_,
                        .from = from,
                        .edgeScroll = EdgeScroll(now)};
    FollowOn(stroke);
    stroke_ = std::move(stroke);
}

void Editor::StartStroke(Grid grid, GridPoint point, PickButton button, StrokeTime now) {
    const int visualRow = VisualRowNearest(grid, point);
    switch (grid) {
    case Grid::Road: {
        const int row = RowShownAt(grid, visualRow);
        anchor_ = row;
        selection_.reset();
        const RoadImage atPress = road_;
        PaintRoadRow(road_, view_, row, button);
        // The middle button paints nothing and starts no stroke.
        if (button != PickButton::Middle)
            stroke_ = RoadStroke{.button = button,
                                 .point = point,
                                 .roadAtPress = atPress,
                                 .row = row,
                                 .edgeScroll = EdgeScroll(now)};
        return;
    }
    case Grid::Pick: {
        // The middle button picks nothing and starts no stroke.
        const std::int32_t* pick = PickOf(view_, button);
        if (!pick)
            return;
        const int pickAtPress = *pick;
        const int row = RowShownAt(grid, visualRow);
        PickPaletteRow(view_, row, button);
        stroke_ = PickStroke{.button = button,
                             .point = point,
                             .roadAtPress = road_,
                             .row = row,
                             .pickAtPress = pickAtPress};
        return;
    }
    case Grid::Palette: {
        const std::optional<GridCell> cell = CellAt(grid, point);
        if (button != PaletteStroke::button || !cell)
            return;
        // Nothing is painted before a release or a move to another cell.
        stroke_ = PaletteStroke{.point = point,
                                .roadAtPress = road_,
                                .alongPalette = AlongPalette(point),
                                .firstRow = RowShownAt(grid, cell->visualRow),
                                .firstColumn = cell->column};
        return;
    }
    }
}

void Editor::MovePointer(GridPoint point, StrokeTime now) {
    if (!stroke_)
        return;
    // The rows due at the old distance past the edge are scrolled before the new place sets
    // another.
    AdvanceScrollOn(now);
    std::visit([point](auto& stroke) { stroke.point = point; }, *stroke_);
    if (EdgeScroll* edgeScroll = EdgeScrollOfStroke())
        edgeScroll->SeePointer(PastTheEdge(Grid::Road, point), now);
    FollowPointer();
}

void Editor::Release(PickButton button, GridPoint point, StrokeTime now) {
    if (!stroke_ || button != StrokeButton())
        return;
    MovePointer(point, now);
    EndStroke();
}

void Editor::EndStroke() {
    if (!stroke_)
        return;
    const Stroke stroke = std::move(*stroke_);
    stroke_.reset();
    std::visit(ForEachKind{
                   [this](const RoadStroke& road) { anchor_ = RoadRowAtHeight(road.point); },
                   [](const PickStroke&) {},
                   [this](const PaletteStroke& palette) {
                       // Released on the cell it began on, never having left it: a click,
                       // which paints that cell.
                       const std::optional<GridCell> cell = CellAt(Grid::Palette, palette.point);
                       if (!palette.leftFirst && cell && cell->column == palette.firstColumn &&
                           RowShownAt(Grid::Palette, cell->visualRow) == palette.firstRow)
                           PaintPaletteCellOfRow(palette.firstRow, palette.firstColumn);
                   },
                   // The selection stays as the drag left it, the anchor where it began.
                   [](const SelectStroke&) {},
               },
               stroke);
    RecordStepFrom(
        std::visit([](const auto& s) -> const RoadImage& { return s.roadAtPress; }, stroke));
}

void Editor::CancelStroke() {
    selection_.reset();
    if (!stroke_)
        return;
    std::visit(
        ForEachKind{
            [this](const RoadStroke& road) { anchor_ = RoadRowAtHeight(road.point); },
            [this](const PickStroke& pick) { *PickOf(view_, pick.button) = pick.pickAtPress; },
            [](const PaletteStroke&) {},
            [](const SelectStroke&) {},
        },
        *stroke_);
    road_ = std::visit([](const auto& stroke) { return stroke.roadAtPress; }, *stroke_);
    stroke_.reset();
}

int Editor::RoadRowAtHeight(GridPoint point) const {
    return RowShownAt(Grid::Road, VisualRowNearest(Grid::Road, point));
}

std::optional<PickButton> Editor::StrokeButton() const {
    if (!stroke_)
        return std::nullopt;
    return std::visit([](const auto& stroke) { return stroke.button; }, *stroke_);
}

void Editor::ScrollOn(StrokeTime now) {
    AdvanceScrollOn(now);
}

bool Editor::ScrollingOn() const {
    const EdgeScroll* edgeScroll = EdgeScrollOfStroke();
    return edgeScroll && edgeScroll->ScrollsOn(view_.RoadOffset);
}

EdgeScroll* Editor::EdgeScrollOfStroke() {
    return const_cast<EdgeScroll*>(std::as_const(*this).EdgeScrollOfStroke());
}

const EdgeScroll* Editor::EdgeScrollOfStroke() const {
    if (!stroke_)
        return nullptr;
    return std::visit(
        [](const auto& stroke) -> const EdgeScroll* {
            if constexpr (requires { stroke.edgeScroll; })
                return &stroke.edgeScroll;
            else
                return nullptr;
        },
        *stroke_);
}

void Editor::AdvanceScrollOn(StrokeTime now) {
    EdgeScroll* edgeScroll = EdgeScrollOfStroke();
    if (!edgeScroll)
        return;
    const int rows = edgeScroll->TakeRowsDue(view_.RoadOffset, now);
    if (rows == 0)
        return;
    // A road stroke paints every row between the one painted last and the one that comes
    // under the pointer, so the rows that scrolled in past it are all painted; a selection
    // takes them all in.
    view_.RoadOffset += rows;
    FollowPointer();
}

void Editor::FollowPointer() {
    std::visit([this](auto& stroke) { FollowOn(stroke); }, *stroke_);
}

void Editor::FollowOn(RoadStroke& stroke) {
    WalkRows(stroke.row, RoadRowAtHeight(stroke.point),
             [&](int row) { PaintRoadRow(road_, view_, row, stroke.button); });
}

void Editor::FollowOn(PickStroke& stroke) {
    // Every row crossed is picked in turn, so the pick ends on the last row crossed that can
    // be picked, however fast the pointer went.
    WalkRows(stroke.row, RowShownAt(Grid::Pick, VisualRowNearest(Grid::Pick, stroke.point)),
             [&](int row) { PickPaletteRow(view_, row, stroke.button); });
}

void Editor::FollowOn(SelectStroke& stroke) {
    selection_ = CourseRowsBetween(stroke.from, RoadRowAtHeight(stroke.point));
}

LatticePoint Editor::AlongPalette(GridPoint point) const {
    // Turned so that y counts up the palette's rows from the bottom of row 0: cell (column,
    // palette row) of the palette, whatever the grid's offset.
    const int pitch = CellPitch(Grid::Palette);
    return {point.x, (view_.PaletteOffset + kPaletteGridRows) * pitch - 1 - point.y};
}

void Editor::FollowOn(PaletteStroke& stroke) {
    const LatticePoint to = AlongPalette(stroke.point);
    const auto crossed = CellsCrossed(stroke.alongPalette, to, CellPitch(Grid::Palette));
    stroke.alongPalette = to;
    for (const LatticeCell cell : crossed) {
        const bool onGrid = cell.x >= 0 && cell.x < kCellsPerRow && cell.y >= view_.PaletteOffset &&
                            cell.y < view_.PaletteOffset + kPaletteGridRows;
        if (onGrid)
            EnterPaletteCell(stroke, cell.y, cell.x);
    }
}

void Editor::EnterPaletteCell(PaletteStroke& stroke, int row, int column) {
    if (!stroke.leftFirst) {
        // Back on the cell it began on, never having entered another: still a click.
        if (row == stroke.firstRow && column == stroke.firstColumn)
            return;
        // The click the stroke began with becomes a paint once it enters another cell.
        stroke.leftFirst = true;
        PaintPaletteCellOfRow(stroke.firstRow, stroke.firstColumn);
    }
    PaintPaletteCellOfRow(row, column);
}

} // namespace brevalt
