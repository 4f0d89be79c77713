#include "display_model.h"

#include "palette_rules.h"

#include <algorithm>
#include <span>

namespace brevalt {

DisplayModel ComputeDisplay(const RoadImage& image, const ViewState& view,
                            const ColourTable& colours) {
    DisplayModel model;
    const auto shade = [&](int colour, bool bright) {
        return colours[ShadeIndex(colour, bright)];
    };
    const int boost = image.BoostColour();
    model.paletteBarPosition = BarPositionFor(Grid::Palette, view.PaletteOffset);
    model.pickBarPosition = BarPositionFor(Grid::Pick, view.PickOffset);
    model.roadBarPosition = BarPositionFor(Grid::Road, view.RoadOffset);

    for (int i = 0; i < kColourCount; ++i) {
        ColourPanelLook& panel = model.colourPanels[i];
        panel.colour = shade(i, true);
        panel.lowered = i == view.SelectedColour;
        if (i >= 1 && IsBoostChoice(i))
            panel.caption = i == boost ? "Boost" : "";
    }
    if (IsBoostChoice(boost))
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
        if (ZoneOfRoadRow(row) == RoadZone::Course)
            look.caption = std::to_string(CourseNumber(row));
    }

    for (int t = 0; t < kTextColourCount; ++t)
        model.textColours[t] = shade(TextColourOf(image.TextColour(t)), true);

    model.title = FieldText(image, TextField::RoadName);
    model.author = FieldText(image, TextField::Author);

    model.timeMinutes = std::min<int>(image.TimeMinutes(), kTimeMinutesMax);
    model.timeTens = std::min<int>(image.TimeTens(), kTimeTensMax);
    model.timeUnits = std::min<int>(image.TimeUnits(), kTimeUnitsMax);
    return model;
}

} // namespace brevalt
