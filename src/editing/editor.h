#pragma once

// The editor without its window: the road, the view of it, the road's history, and every
// action a user takes on them, in the user's terms. Each action works out what its click, bar
// or box means (which row a visual row shows at the current offset, which pick a button
// paints with, what a bar position means) and applies its one rule. The window turns control
// events into these calls and shows the result; the tests and the fuzzer make the same calls
// without it. No action says whether it changed anything: what it did is in the road and the
// view, which the window shows after every action, whatever the action did.
//
// Every action that changes the road's bytes is one step of its history, a whole stroke
// from its press to its release included; an action that changes none is no step. The view
// (offsets, picks, the chosen colour) is not part of the road and is never undone.

#include "cell_walk.h"
#include "edge_scroll.h"
#include "grid.h"
#include "history.h"
#include "road_image.h"
#include "road_rules.h"
#include "row_selection.h"
#include "text_fields.h"
#include "view_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace brevalt {

class Editor {
  public:
    // The new road, seen from the start: every bar at its bottom end.
    Editor();

    const RoadImage& road() const { return road_; }
    const ViewState& view() const { return view_; }

    // The "Palette" page.
    void ChooseColour(int colour);
    void ChooseBoostColour(int colour);
    // Paints the palette cell at (column, visual row) with the chosen colour, as its row's
    // kind allows: the empty row is never painted.
    void PaintPaletteCellAt(int column, int visualRow);
    // Switches the bright flag of the row at the visual row; the empty row has none.
    void SwitchBrightAt(int visualRow);

    // The grids' scroll bars. A position beyond a bar's ends stops at the end, as the bar does.
    int BarPosition(Grid grid) const;
    void MoveBar(Grid grid, int position);

    // The "Road" page.
    void PickAt(int visualRow, PickButton button);
    // A click on a road row, which clears the selection as every press on the road grid does.
    void PaintRoadRowAt(int visualRow, PickButton button);
    // "Ins>" and "<Del" act at the middle row of the road grid; both clear the selection, whose
    // rows they move.
    void InsertRow();
    void DeleteRow();

    // The "Information" page.
    // `text` is what the box holds, one entry per character as the box counts them.
    void StoreText(TextField field, std::u32string_view text);
    void StepStripe(int stripe);
    void StoreTime(int minutes, int tens, int units);

    // Files. A load takes the road only when the whole file was read, and puts the palette
    // in its normal form whatever the outcome; it clears the anchor and the selection. A save
    // first completes the finish; returns the finish row.
    void Load(const std::optional<RoadImage::Bytes>& read);
    int CompleteForSave();

    // The history. Undo takes back the last step, Redo makes again the step undone last; a
    // new step forgets what was undone. Neither acts during a stroke. When the step changed
    // road rows of which none is in the road grid, the grid scrolls the least way that brings
    // the nearest of them into view (the lower one of two as near).
    void Undo();
    void Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    // Strokes (editor_strokes.cpp): a mouse button pressed on a cell of a grid and held while
    // the pointer moves, until its release. The pointer's places are the grid's own (grid.h).
    //
    // Road grid: the press paints its row, as a click does; then every road row the pointer
    // comes to, and every row between, is painted with the button's pick. Held past the top
    // or bottom edge, the pointer makes the road scroll on, faster the further past the edge.
    // Pick grid: the press picks its row; the button's pick then follows the pointer over
    // every row between. Neither grid takes a stroke from the middle button.
    // Palette grid, left button only: a click paints on its release, so the press paints
    // nothing. Once the pointer enters another cell, the cell the stroke began on is painted,
    // then every cell the pointer's straight path crosses, each by its row's rule.
    // With Ctrl held, a drag on the road grid selects rows instead of painting them (CtrlPress).
    //
    // A press while a stroke is on is ignored, and so is the release of another button.
    void Press(Grid grid, GridPoint point, PickButton button, StrokeTime now);
    // A press with Shift held. On a road row, with an anchor, the button's pick paints every
    // course row from the anchor to the pressed row first; the stroke then goes on as after
    // a press, and the whole is one step. Without an anchor, or on another grid, a press.
    //
    // The anchor is the road row last clicked with any button, Shift or not, or where a road
    // stroke ended (the row under the pointer at its release, its cancelling or the page
    // change); a selection sets it where the selection stretches from, and a paste just above
    // the rows it pasted. A load clears it; undo and redo leave it.
    //
    // Every press on the road grid without Ctrl clears the selection.
    void ShiftPress(Grid grid, GridPoint point, PickButton button, StrokeTime now);
    // A press with Ctrl held. On the road grid, with the left or the right button, it selects
    // the course row pressed and sets the anchor on the road row pressed; a drag then selects
    // every course row from that row to the one under the pointer, scrolling on past the
    // grid's edges as a road stroke does. It paints nothing and is no step. Pressed on the
    // start zone or the end rows, it selects only the course rows the drag comes to. With the
    // middle button, or on another grid, a press.
    void CtrlPress(Grid grid, GridPoint point, PickButton button, StrokeTime now);
    // A press with Ctrl and Shift held: on the road grid, the selection stretches from the
    // anchor, which stays, to the pressed row, and a drag on to the row under the pointer, as
    // after a Ctrl press on the anchor. Without an anchor, or with the middle button or on
    // another grid, as CtrlPress.
    void CtrlShiftPress(Grid grid, GridPoint point, PickButton button, StrokeTime now);
    void MovePointer(GridPoint point, StrokeTime now);
    void Release(PickButton button, GridPoint point, StrokeTime now);
    // Scrolls the road on by the rows due since the last step: a pure function of the time and
    // of how far past the edge the pointer is (edge_scroll.h).
    void ScrollOn(StrokeTime now);
    // Whether the road is scrolling on: the pointer is held past an edge of the road grid
    // that is not at its end of the road.
    bool ScrollingOn() const;
    // Ends the stroke as its release would where the pointer was last seen: the page changed,
    // or the release never came.
    void EndStroke();
    // Escape: the stroke ends and takes back all it did, the press's own paint included: the
    // road and, for a pick stroke, the button's pick are as before the press. The grid stays
    // where the stroke scrolled it. No step is recorded. With a stroke or without, the
    // selection is cleared.
    void CancelStroke();
    // The button a stroke is on, if one is.
    std::optional<PickButton> StrokeButton() const;
    std::optional<int> Anchor() const { return anchor_; }

    // Copy and paste of road rows (editor_selection.cpp).
    //
    // The course rows selected, if any (see CtrlPress).
    std::optional<RowStretch> Selection() const { return selection_; }
    // What Ctrl+C copies: the selected rows' `road` lines, exactly as brevalt-road's dump
    // writes those rows (road_row_lines.h); nothing without a selection.
    std::optional<std::string> CopyText() const;
    // Ctrl+V: the road rows that `text` gives through its `road` lines, read as brevalt-road's
    // build reads them, laid over the course upward from the target row, keeping their order
    // and spacing (PasteRoadRows, row_selection.h). The target is the lowest selected row;
    // without a selection, the anchor; without either, the first course row, where a new road's
    // course begins. The start zone and the end rows never change. The paste is one step; it
    // clears the selection and sets the anchor on the row just above the stretch pasted, so
    // that the next paste lays it again above this one. When none of the rows it changed is in
    // the road grid's view, the grid scrolls to the nearest, as after an undo. A text without a
    // `road` line, or with any line the text form refuses, changes nothing; so does a paste
    // during a stroke.
    void Paste(std::string_view text);

    // The row of its strip that a visual row of the grid shows at the grid's offset: a palette
    // row on the palette and pick grids, a road row on the road grid.
    int RowShownAt(Grid grid, int visualRow) const;

    // For tests and the benchmark: a road or a view put in place as a loaded file or the
    // bars would leave them.
    void SetRoad(const RoadImage& road) { road_ = road; }
    void SetView(const ViewState& view) { view_ = view; }

  private:
    // The strokes, one kind for each grid, each holding only what its grid's stroke needs, in
    // the rows of its strip rather than visual rows, so that it holds while its grid scrolls
    // (editor_strokes.cpp). Each knows its grid and its button, where the pointer was last
    // seen, and the road at its press: what Escape puts back, and where the one step of the
    // stroke and of whatever was done during it begins.
    struct RoadStroke {
        static constexpr Grid grid = Grid::Road;
        PickButton button = PickButton::Left;
        GridPoint point;
        RoadImage roadAtPress;
        int row = 0; // the road row painted last
        EdgeScroll edgeScroll;
    };
    struct PickStroke {
        static constexpr Grid grid = Grid::Pick;
        PickButton button = PickButton::Left;
        GridPoint point;
        RoadImage roadAtPress;
        int row = 0;         // the palette row picked last
        int pickAtPress = 0; // the button's pick, which Escape puts back too
    };
    // A palette stroke is the left button's alone.
    struct PaletteStroke {
        static constexpr Grid grid = Grid::Palette;
        static constexpr PickButton button = PickButton::Left;
        GridPoint point;
        RoadImage roadAtPress;
        // The place last seen along the palette (x across, y up its rows), the palette row
        // and column the stroke began on, and whether the pointer has entered another cell.
        LatticePoint alongPalette;
        int firstRow = 0;
        int firstColumn = 0;
        bool leftFirst = false;
    };
    // A selection drag, on the road grid: it paints nothing, and its road at the press is the
    // road all along.
    struct SelectStroke {
        static constexpr Grid grid = Grid::Road;
        PickButton button = PickButton::Left;
        GridPoint point;
        RoadImage roadAtPress;
        int from = 0; // the road row the selection stretches from: the anchor
        EdgeScroll edgeScroll;
    };
    using Stroke = std::variant<RoadStroke, PickStroke, PaletteStroke, SelectStroke>;

    // Runs `change` as one step of the road's history, when it changes any byte. During a
    // stroke the stroke's own step takes it in.
    template <typename Change> auto AsStep(Change change) {
        const RoadImage before = road_;
        if constexpr (std::is_void_v<decltype(change())>) {
            change();
            RecordStepFrom(before);
        } else {
            const auto result = change();
            RecordStepFrom(before);
            return result;
        }
    }
    void RecordStepFrom(const RoadImage& before);
    // Undo or redo: the road `take` gives back for the one there is now.
    void TakeFromHistory(std::optional<RoadImage> (History::*take)(const RoadImage&));
    // Scrolls the road grid to the road rows that differ between the two roads, if it shows
    // none of them.
    void ShowChangedRows(const RoadImage& from, const RoadImage& to);

    std::int32_t& OffsetOf(Grid grid);
    std::int32_t OffsetOf(Grid grid) const;
    // The click rule on a palette row rather than a visual row.
    void PaintPaletteCellOfRow(int row, int column);

    void StartStroke(Grid grid, GridPoint point, PickButton button, StrokeTime now);
    // A selection drag from road row `from`, the pointer at `point`.
    void StartSelecting(int from, GridPoint point, PickButton button, StrokeTime now);
    // The road row at the height of `point` on the road grid, held to the grid.
    int RoadRowAtHeight(GridPoint point) const;
    // The stroke goes on to where the pointer is, on a grid that may have scrolled under it.
    void FollowPointer();
    void FollowOn(RoadStroke& stroke);
    void FollowOn(PickStroke& stroke);
    void FollowOn(PaletteStroke& stroke);
    void FollowOn(SelectStroke& stroke);
    void EnterPaletteCell(PaletteStroke& stroke, int row, int column);
    LatticePoint AlongPalette(GridPoint point) const;
    void AdvanceScrollOn(StrokeTime now);
    // The scrolling on of the stroke that is on, if it is one on the road grid.
    EdgeScroll* EdgeScrollOfStroke();
    const EdgeScroll* EdgeScrollOfStroke() const;

    RoadImage road_;
    ViewState view_;
    History history_;
    std::optional<Stroke> stroke_;
    std::optional<int> anchor_;
    std::optional<RowStretch> selection_;
};

} // namespace brevalt
