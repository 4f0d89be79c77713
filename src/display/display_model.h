#pragma once

// Everything the window shows that follows the road and the view, as a value computed from
// them alone: every colour, caption, check, marker, text, value and scroll bar. The window
// applies it to its controls; nothing here knows about widgets. What never changes (labels,
// group titles, the controls' places) is the layout's.

#include "colour_table.h"
#include "road_image.h"
#include "row_selection.h"
#include "text_fields.h"
#include "view_state.h"

#include <array>
#include <optional>
#include <string>

namespace brevalt {

struct ColourPanelLook {
    Rgb colour;
    bool lowered = false;
    std::string caption;
};

// A scroll bar's range runs from 0 to its maximum.
struct BarLook {
    int maximum = 0;
    int position = 0;
    friend bool operator==(const BarLook&, const BarLook&) = default;
};

struct PaletteRowLook {
    std::string caption; // the palette row number
    bool checked = false;
    std::array<Rgb, kCellsPerRow> cells;
};

struct PickRowLook {
    bool leftMarker = false;
    bool rightMarker = false;
    std::array<Rgb, kCellsPerRow> cells;
};

struct RoadRowLook {
    std::array<Rgb, kCellsPerRow> cells;
    std::string caption;   // course number, empty outside the course
    bool selected = false; // the row is one of the selected rows; its cells keep their colours
};

struct DisplayModel {
    // Each grid's scroll bar, at the position that shows the grid's offset.
    BarLook paletteBar;
    BarLook pickBar;
    BarLook roadBar;
    std::array<ColourPanelLook, kColourCount> colourPanels;
    // The boost radio to check; none when the boost colour has no radio, and then the
    // radios are left as they are.
    std::optional<int> checkedBoostRadio;
    std::array<PaletteRowLook, kPaletteGridRows> paletteRows;
    std::array<PickRowLook, kPickGridRows> pickRows;
    std::array<RoadRowLook, kRoadGridRows> roadRows;
    std::array<Rgb, kTextColourCount> textColours;
    // Latin-1, one byte per character, cut at a zero byte; without the centring spaces in the
    // box being typed in, which they would fill, leaving no room to type.
    std::string title;
    std::string author; // likewise
    // The time boxes, minutes first, each held to its digit's range.
    std::array<int, kTimeDigits.size()> time{};
};

// `selection`: the road rows selected (Editor::Selection), none when there are none.
// `typedIn`: the text whose box the user is typing in, if one is.
DisplayModel ComputeDisplay(const RoadImage& image, const ViewState& view,
                            const ColourTable& colours,
                            std::optional<RowStretch> selection = std::nullopt,
                            std::optional<TextField> typedIn = std::nullopt);

// The caption of the colour panel of `colour` while `boost` is the boost colour.
std::string ColourPanelCaption(int colour, int boost);

} // namespace brevalt
