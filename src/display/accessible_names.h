#pragma once

// What a screen reader says of each control that shows part of the road: names computed from
// the road and the view state alone, like the rest of the display. The window builds them only
// while an assistive technology listens, so they cost nothing otherwise.

#include "road_image.h"
#include "row_selection.h"
#include "view_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brevalt {

// Names that never change, given once when the window is built.
std::string BoostRadioName(int colour); // "Boost yellow"

// Names of a grid's cells by [column][visual row], as the window's control arrays hold them.
template <int Rows> using CellNames = std::array<std::array<std::string, Rows>, kCellsPerRow>;

struct AccessibleNames {
    // "Colour red", and "Colour blue, selected" for the colour that paints.
    std::array<std::string, kColourCount> colourPanels;
    // "Row 12 bright", by visual row.
    std::array<std::string, kPaletteGridRows> brightBoxes;
    // "Palette row 3, cell 2: blue bright": the palette grid shows every cell of a row in the
    // flag of its first cell, and so do these names.
    CellNames<kPaletteGridRows> paletteCells;
    // The same form in the flag of each cell; a picked row adds ", left pick" and then
    // ", right pick" after the colour.
    CellNames<kPickGridRows> pickCells;
    // "Road row 15, cell 1: green bright, course 6"; the course number only on course rows,
    // and ", selected" after it on the selected rows.
    CellNames<kRoadGridRows> roadCells;
    // "Title stripe 1: red" ... "Author line stripe 4: cyan", top stripe first.
    std::array<std::string, kTextColourCount> stripes;

    friend bool operator==(const AccessibleNames&, const AccessibleNames&) = default;
};

// `selection`: the road rows selected (Editor::Selection), none when there are none.
AccessibleNames ComputeAccessibleNames(const RoadImage& image, const ViewState& view,
                                       std::optional<RowStretch> selection = std::nullopt);

// The window's keys, which work wherever the focus is: every cell's description ends with them,
// so that a screen reader user exploring any grid learns them.
inline constexpr std::string_view kWindowKeysDescription =
    "Keys: Ctrl+Z undoes the last change to the road, Ctrl+Shift+Z or Ctrl+Y redoes it, "
    "Ctrl+S saves, Ctrl+O loads, Ctrl+Tab and Ctrl+Shift+Tab change the page, Escape cancels a "
    "drag and clears the selection";

inline std::string WithWindowKeys(std::string_view whatItDoes) {
    return std::string(whatItDoes) + ". " + std::string(kWindowKeysDescription);
}

// What a click on each kind of cell does, and the keys; fixed, so given once when the window is
// built.
inline const std::string kColourPanelDescription =
    WithWindowKeys("Click to choose this colour for painting palette cells");
inline const std::string kPaletteCellDescription =
    WithWindowKeys("Click to paint this cell in the chosen colour");
inline const std::string kPickCellDescription = WithWindowKeys(
    "Left click picks this row for the left mouse button, right click for the right one");
inline const std::string kRoadCellDescription = WithWindowKeys(
    "Left or right click on a course row paints it with that button's pick, a drag paints "
    "every row it crosses, Shift+click paints every course row from the row clicked last to "
    "this one. Ctrl+click selects this row, Ctrl+drag selects every row it crosses, "
    "Ctrl+Shift+click stretches the selection to this row. Ctrl+C copies the selected rows as "
    "road text, Ctrl+V pastes road rows from the clipboard upward from the lowest selected row, "
    "or else from the row clicked last or just above the rows pasted last");
inline const std::string kStripeDescription = WithWindowKeys("Click to change to the next colour");

} // namespace brevalt
