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

// What a click on each kind of cell does; fixed, so given once when the window is built.
inline constexpr std::string_view kColourPanelDescription =
    "Click to choose this colour for painting palette cells";
inline constexpr std::string_view kPaletteCellDescription =
    "Click to paint this cell in the chosen colour";
inline constexpr std::string_view kPickCellDescription =
    "Left click picks this row for the left mouse button, right click for the right one";
inline constexpr std::string_view kRoadCellDescription =
    "Left or right click on a course row paints it with that button's pick";
inline constexpr std::string_view kStripeDescription = "Click to change to the next colour";

} // namespace brevalt
