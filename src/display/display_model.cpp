/*
 * Computes the DisplayModel, the value the window applies to its controls, from the road image,
 * the view state, the colour table, the selection and the text being typed in. It fills, in order,
 * the scroll bars, the colour panels, the boost radio, the palette, pick and road grids, the text
 * stripes, the text boxes and the time boxes, walking each grid by visual row through
 * RowAtVisualRow. Colours come from the table through ShadeIndex: the panels and stripes in the
 * bright shade, the palette grid in its row's first-cell flag, and the pick and road grids in each
 * cell's own flag.
 */
#include "display_model.h"

#include "stored_text.h"

#include <algorithm>
#include <span>

namespace brevalt {

std::string ColourPanelCaption(int colour, int boost) {
    // Black, green and white keep their names; a colour that can be the boost says so when
    // it is.
    switch (colour) {
    case Black:
        return "-X-";
    case Green:
        return "Slow";
    case White:
        return "Jump";
    default:
        // Any other colour is captioned "Boost" only while it is the boost colour, and is left
        // empty otherwise.
        return colour == boost ? "Boost" : "";
    }
}

DisplayModel ComputeDisplay(const RoadImage& image, const ViewState& view,
                            const ColourTable& colours, std::optional<RowStretch> selection,
                            std::optional<TextField> typedIn) {
    DisplayModel model;
    const auto shade = [&](int colour, bool bright) {
        return colours[ShadeIndex(colour, bright)];
    };
    const int boost = image.BoostColour();
    const auto bar = [](Grid grid, int offset) {
        // A bar's maximum depends on the grid alone, and its position on the grid's offset.
        return BarLook{BarMaximum(grid), BarPositionFor(grid, offset)};
    };
    model.paletteBar = bar(Grid::Palette, view.PaletteOffset);
    model.pickBar = bar(Grid::Pick, view.PickOffset);
    model.roadBar = bar(Grid::Road, view.RoadOffset);

    for (int i = 0; i < kColourCount; ++i) {
        ColourPanelLook& panel = model.colourPanels[i];
        panel.colour = shade(i, true);
        panel.lowered = i == view.SelectedColour;
        panel.caption = ColourPanelCaption(i, boost);
    }
    if (CanBeBoost(boost))
        model.checkedBoostRadio = boost;

    for (int j = 0; j < kPaletteGridRows; ++j) {
        const int row = RowAtVisualRow(view.PaletteOffset, kPaletteGridRows, j);
        // The palette grid shows a row in the flag of its first cell, as its bright box does.
        const bool bright = CellBright(image.PaletteCell(row, 0));
        PaletteRowLook& look = model.paletteRows[j];
        look.caption = std::to_string(row);
        look.checked = bright;
        for (int k = 0; k < kCellsPerRow; ++k)
            look.cells[k] = shade(CellColour(image.PaletteCell(row, k)), bright);
    }

    for (int j = 0; j < kPickGridRows; ++j) {
        const int row = RowAtVisualRow(view.PickOffset, kPickGridRows, j);
        PickRowLook& look = model.pickRows[j];
        // A row picked by both buttons carries both markers.
        look.leftMarker = row == view.LeftPick;
        look.rightMarker = row == view.RightPick;
        for (int k = 0; k < kCellsPerRow; ++k)
            look.cells[k] = CellShade(colours, image.PaletteCell(row, k));
    }

    for (int j = 0; j < kRoadGridRows; ++j) {
        const int row = RowAtVisualRow(view.RoadOffset, kRoadGridRows, j);
        RoadRowLook& look = model.roadRows[j];
        for (int k = 0; k < kCellsPerRow; ++k)
            look.cells[k] = RoadCellShade(colours, image, row, k);
        // Rows outside the course keep an empty caption.
        if (ZoneOfRoadRow(row) == RoadZone::Course)
            look.caption = std::to_string(CourseNumber(row));
        look.selected = selection && selection->Holds(row);
    }

    for (int t = 0; t < kTextColourCount; ++t)
        model.textColours[t] = shade(TextColourOf(image.TextColour(t)), true);

    const auto boxText = [&](TextField field) {
        const std::string text = FieldText(image, field);
        // Only the box being typed in loses its centring spaces. Comparing against an empty
        // typedIn is false, so with nothing being typed, both boxes show the full text.
        return field == typedIn ? WithoutCentringSpaces(text) : text;
    };
    model.title = boxText(TextField::RoadName);
    model.author = boxText(TextField::Author);

    // A box shows no more than its maximum; the byte keeps what a loaded file held.
    for (std::size_t d = 0; d < kTimeDigits.size(); ++d)
        model.time[d] = std::min<int>(image.bytes()[kTimeDigits[d].at], kTimeDigits[d].max);
    return model;
}

} // namespace brevalt
