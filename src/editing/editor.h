#pragma once

// The editor without its window: the road, the view of it, and every action a user takes on
// them, in the user's terms. Each action works out what its click, bar or box means (which
// row a visual row shows at the current offset, which pick a button paints with, what a bar
// position means) and applies its one rule. The window turns control events into these
// calls and shows the result; the tests and the fuzzer make the same calls without it.

#include "road_image.h"
#include "road_rules.h"
#include "text_fields.h"
#include "view_state.h"

#include <optional>
#include <string_view>

namespace brevalt {

// The three grids' scroll bars. Each bar runs from 0 at its top end to its maximum at the
// bottom end, where its grid shows its lowest rows: the offset is the maximum minus the
// position, so high rows stand on top, as in the grids.
enum class Bar { Palette, Pick, Road };

constexpr int BarMaximum(Bar bar) {
    switch (bar) {
    case Bar::Palette:
        return kPaletteOffsetMax;
    case Bar::Pick:
        return kPickOffsetMax;
    case Bar::Road:
        return kRoadOffsetMax;
    }
    return 0;
}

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
    // kind allows. Returns false, doing nothing at all, when the cell lies in the empty row:
    // a click there does not even refresh the window.
    bool PaintPaletteCellAt(int column, int visualRow);
    // Switches the bright flag of the row at the visual row; returns false, doing nothing,
    // for the empty row, whose box must then be put back unticked.
    bool SwitchBrightAt(int visualRow);

    // The grids' scroll bars. A position beyond a bar's ends stops at the end, as the bar does.
    int BarPosition(Bar bar) const;
    void MoveBar(Bar bar, int position);

    // The "Road" page.
    void PickAt(int visualRow, PickButton button);
    void PaintRoadRowAt(int visualRow, PickButton button);
    // "Ins>" and "<Del" act at the middle row of the road grid.
    void InsertRow();
    void DeleteRow();

    // The "Information" page.
    // `text` is what the box holds, one entry per character as the box counts them.
    void StoreText(TextField field, std::u32string_view text);
    void StepStripe(int stripe);
    void StoreTime(int minutes, int tens, int units);

    // Files. A load takes the road only when the whole file was read, and puts the palette
    // in its normal form whatever the outcome. A save first completes the finish; returns
    // the finish row.
    void Load(const std::optional<RoadImage::Bytes>& read);
    int CompleteForSave();

    // Strokes: a mouse button held down on a grid while the pointer moves (editor_strokes.cpp).
    // A stroke begins with a press and ends with the release of its button; the grid may
    // scroll meanwhile. Each Continue... call makes at most one rule application, so that the
    // window can show every step; it returns false once the stroke has caught up with the
    // pointer.
    //
    // Road grid: the press paints its row, as without a stroke; then every road row the
    // pointer comes to, and every row between, is painted with the same button's pick. The
    // middle button paints nothing and starts no stroke.
    void BeginRoadStroke(int visualRow, PickButton button);
    bool ContinueRoadStroke(int visualRow);
    // Pick grid: the press picks its row; the button's pick then follows the pointer.
    void BeginPickStroke(int visualRow, PickButton button);
    bool ContinuePickStroke(int visualRow);
    // Palette grid, left button only: a click paints on its release, as before, so the press
    // paints nothing. Once the pointer enters another cell, the cell the stroke began on is
    // painted, then every cell the pointer enters and those it crossed on the way, each by
    // the rule of its row. Returns nothing once caught up; otherwise whether the step painted
    // (false for the empty row, which a click leaves without even a refresh).
    void BeginPaletteStroke(int column, int visualRow);
    std::optional<bool> ContinuePaletteStroke(int column, int visualRow);
    // The pointer is off the palette grid: the next cell it enters is not joined to the last.
    void LosePaletteStroke();
    // Ends the palette stroke. Released on the cell it began on without ever leaving it, it
    // was a click and paints that cell: returns whether that paint wants a refresh.
    bool EndPaletteStroke(bool releasedOnFirstCell);
    // Ends a road or pick stroke, or none.
    void EndStroke();
    bool InRoadStroke() const;

    // The palette row, pick row or road row that a visual row of its grid shows now.
    int PaletteRowAt(int visualRow) const;
    int PickRowAt(int visualRow) const;
    int RoadRowAt(int visualRow) const;

    // For tests and the benchmark: a road or a view put in place as a loaded file or the
    // bars would leave them.
    void SetRoad(const RoadImage& road) { road_ = road; }
    void SetView(const ViewState& view) { view_ = view; }

  private:
    // A stroke in progress, in the rows of the road or the palette rather than visual rows,
    // so that it holds while its grid scrolls.
    struct Stroke {
        enum class Grid { Road, Pick, Palette } grid = Grid::Road;
        PickButton button = PickButton::Left;
        int row = 0;        // the last row painted or picked, or the palette row under the pointer
        int column = 0;     // palette strokes: the column under the pointer
        bool onGrid = true; // palette strokes: whether the pointer is on a cell
        bool leftFirst = false; // palette strokes: whether another cell was entered
        int firstRow = 0;       // palette strokes: the cell the stroke began on
        int firstColumn = 0;
    };

    std::int32_t& OffsetOf(Bar bar);
    std::int32_t OffsetOf(Bar bar) const;
    // The click rule on a palette row rather than a visual row; false, doing nothing, for the
    // empty row.
    bool PaintPaletteCellOfRow(int row, int column);

    RoadImage road_;
    ViewState view_;
    std::optional<Stroke> stroke_;
};

} // namespace brevalt
