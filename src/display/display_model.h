#pragma once

// Everything the window shows, as a value computed from the road and the view state alone.
// The window applies it to its controls; nothing here knows about widgets.

#include "road_image.h"
#include "text_fields.h"
#include "view_state.h"

#include <array>
#include <optional>
#include <string>

namespace brevalt {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Screen colour of colour index c with bright flag b is entry c * 2 + b.
using ColourTable = std::array<Rgb, 2 * kColourCount>;
ColourTable MakeColourTable();
inline constexpr int ShadeIndex(int colour, bool bright) {
    return colour * 2 + (bright ? 1 : 0);
}

// The screen colour of a cell byte by its own bright flag, as the pick and road grids show it.
inline Rgb CellShade(const ColourTable& colours, Byte cell) {
    return colours[ShadeIndex(CellColour(cell), CellBright(cell))];
}

// The screen colour of cell `column` of road row `row`, as the road grid shows it.
inline Rgb RoadCellShade(const ColourTable& colours, const RoadImage& image, int row, int column) {
    return CellShade(colours, image.RoadCell(row, column));
}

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
