#pragma once

// Everything the window shows, as a value computed from the road and the view state alone.
// The window applies it to its controls; nothing here knows about widgets.

#include "colour_table.h"
#include "road_image.h"
#include "text_fields.h"
#include "view_state.h"

#include <array>
#include <optional>
#include <string>

namespace brevalt {

struct ColourPanelLook {
    Rgb colour;
    bool lowered = false;
    // Only the panels of colours with a boost radio carry a variable caption; the others
    // keep their fixed captions.
    std::optional<std::string> caption;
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
    std::string caption; // course number, empty outside the course
};

struct DisplayModel {
    // Each grid's scroll bar, at the position that shows the grid's offset.
    int paletteBarPosition = 0;
    int pickBarPosition = 0;
    int roadBarPosition = 0;
    std::array<ColourPanelLook, kColourCount> colourPanels;
    // The boost radio to check; none when the boost colour has no radio, and then the
    // radios are left as they are.
    std::optional<int> checkedBoostRadio;
    std::array<PaletteRowLook, kPaletteGridRows> paletteRows;
    std::array<PickRowLook, kPickGridRows> pickRows;
    std::array<RoadRowLook, kRoadGridRows> roadRows;
    std::array<Rgb, kTextColourCount> textColours;
    std::string title;  // Latin-1, one byte per character, cut at a zero byte
    std::string author; // likewise
    int timeMinutes = 0;
    int timeTens = 0;
    int timeUnits = 0;

    friend bool operator==(const DisplayModel&, const DisplayModel&) = default;
};

DisplayModel ComputeDisplay(const RoadImage& image, const ViewState& view,
                            const ColourTable& colours);

} // namespace brevalt
