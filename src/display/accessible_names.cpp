/*
 * Builds the screen reader's names for every control that shows the road, from the road image, the
 * view state and the selection. Each grid is walked by visual row: RowAtVisualRow turns the grid's
 * offset and the visual row into a palette or road row, and CellName gives each cell the common
 * start of its name, to which picks, course numbers and the selection are then added. The palette
 * grid names a whole row in its first cell's bright flag, while the pick and road grids use each
 * cell's own flag.
 */
#include "accessible_names.h"

#include "text_fields.h"

namespace brevalt {

namespace {

// "<prefix> row R, cell K: COLOUR[ bright]", the form every grid cell's name starts with.
std::string CellName(std::string_view prefix, int row, int column, int colour, bool bright) {
    std::string name;
    name.reserve(48);
    name += prefix;
    name += " row ";
    name += std::to_string(row);
    name += ", cell ";
    // Cells are counted from 1 in the name, so column 0 is "cell 1", while rows keep their own
    // numbers.
    name += std::to_string(column + 1);
    name += ": ";
    name += ColourWord(colour);
    if (bright)
        name += " bright";
    return name;
}

} // namespace

std::string BoostRadioName(int colour) {
    return "Boost " + std::string(ColourWord(colour));
}

AccessibleNames ComputeAccessibleNames(const RoadImage& image, const ViewState& view,
                                       std::optional<RowStretch> selection) {
    AccessibleNames names;

    for (int i = 0; i < kColourCount; ++i) {
        names.colourPanels[i] = "Colour " + std::string(ColourWord(i));
        if (i == view.SelectedColour)
            names.colourPanels[i] += ", selected";
    }

    for (int j = 0; j < kPaletteGridRows; ++j) {
        const int row = RowAtVisualRow(view.PaletteOffset, kPaletteGridRows, j);
        names.brightBoxes[j] = "Row " + std::to_string(row) + " bright";
        // Read once per row from cell 0, to match the palette grid, which paints the whole row in
        // that flag.
        const bool bright = CellBright(image.PaletteCell(row, 0));
        for (int k = 0; k < kCellsPerRow; ++k)
            names.paletteCells[k][j] =
                CellName("Palette", row, k, CellColour(image.PaletteCell(row, k)), bright);
    }

    for (int j = 0; j < kPickGridRows; ++j) {
        const int row = RowAtVisualRow(view.PickOffset, kPickGridRows, j);
        for (int k = 0; k < kCellsPerRow; ++k) {
            const Byte cell = image.PaletteCell(row, k);
            std::string& name = names.pickCells[k][j];
            name = CellName("Palette", row, k, CellColour(cell), CellBright(cell));
            // A row picked by both buttons gets ", left pick, right pick", in that order.
            if (row == view.LeftPick)
                name += ", left pick";
            if (row == view.RightPick)
                name += ", right pick";
        }
    }

    for (int j = 0; j < kRoadGridRows; ++j) {
        const int row = RowAtVisualRow(view.RoadOffset, kRoadGridRows, j);
        const bool course = ZoneOfRoadRow(row) == RoadZone::Course;
        // Decided once per row; with no selection, no cell is named selected.
        const bool selected = selection && selection->Holds(row);
        for (int k = 0; k < kCellsPerRow; ++k) {
            const Byte cell = image.RoadCell(row, k);
            std::string& name = names.roadCells[k][j];
            name = CellName("Road", row, k, CellColour(cell), CellBright(cell));
            if (course)
                name += ", course " + std::to_string(CourseNumber(row));
            if (selected)
                name += ", selected";
        }
    }

    for (int t = 0; t < kTextColourCount; ++t) {
        // FieldOfStripe decides which text the stripe colours, and StripeNumber gives the number
        // that follows.
        names.stripes[t] =
            FieldOfStripe(t) == TextField::RoadName ? "Title stripe " : "Author line stripe ";
        names.stripes[t] += std::to_string(StripeNumber(t));
        names.stripes[t] += ": ";
        names.stripes[t] += ColourWord(TextColourOf(image.TextColour(t)));
    }
    return names;
}

} // namespace brevalt
