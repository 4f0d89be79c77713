#pragma once

// Everything the window shows, as a value computed from the road and the view state alone.
// The window applies it to its controls; nothing here knows about widgets.

#include "road_image.h"
#include "text_rules.h"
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

// The text the title or author box shows for its field: the bytes as Latin-1 characters, up
// to the first zero byte.
std::string FieldBoxText(const RoadImage& image, TextField field);

// The colours that have a boost radio button beside them; 4 ("Slow") and 7 ("Jump") have none.
constexpr bool HasBoostRadio(int colour) {
    return colour >= 0 && colour < kColourCount && colour != Green && colour != White;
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

inline constexpr int kTimeMinutesMax = 2;
inline constexpr int kTimeTensMax = 5;
inline constexpr int kTimeUnitsMax = 9;

DisplayModel ComputeDisplay(const RoadImage& image, const ViewState& view,
                            const ColourTable& colours);

// What a title or author box shows while the user is in it: the field without the spaces
// that centre it, so that the field's whole width is room to type. Storing the text when
// the box is left centres it again. brevalt-road's info reports the title and author so.
std::string WithoutCentringSpaces(const std::string& field);

} // namespace brevalt
