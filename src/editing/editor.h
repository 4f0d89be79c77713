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

    // The palette row, pick row or road row that a visual row of its grid shows now.
    int PaletteRowAt(int visualRow) const;
    int PickRowAt(int visualRow) const;
    int RoadRowAt(int visualRow) const;

    // For tests and the benchmark: a road or a view put in place as a loaded file or the
    // bars would leave them.
    void SetRoad(const RoadImage& road) { road_ = road; }
    void SetView(const ViewState& view) { view_ = view; }

  private:
    std::int32_t& OffsetOf(Bar bar);
    std::int32_t OffsetOf(Bar bar) const;

    RoadImage road_;
    ViewState view_;
};

} // namespace brevalt
