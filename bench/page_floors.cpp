/*
 * Turns a display model into the flat list of cells that a CellFloor paints for one page, so that
 * a page's floor can be set against what the window shows. CellsOfPage chooses the page and
 * appends its cells in stacking order. Grid cells take their rectangles from the grid layout,
 * shifted by the grid's origin on its page, while colour panels and stripes sit at fixed places
 * given here. Colours and captions come only from the model; the palette panels' caption colour
 * comes from the page's palette. BoxTexts and BoxValues supply the Information page's box contents
 * that go with these cells.
 */
#include "page_floors.h"

#include "grid_layout.h"

namespace brevalt {

namespace {

using Bevel = FloorCell::Bevel;

// The places of the colour panels and the stripes on their pages, where the window's layout puts
// them; the grids' come from grid_layout.h.
constexpr QPoint kFirstColourPanel{32, 56};
constexpr int kColourPanelPitch = 40;
// One more than the pitch, so neighbouring panels share a line of pixels and the later panel,
// painted on top, owns it: panel 2 covers x 32 to 72 and y 136 to 176, and panel 1 ends at y 136.
constexpr int kColourPanelSize = 41;
constexpr QPoint kTitleStripes{464, 24};
constexpr QPoint kAuthorStripes{464, 192};
// Stripe rectangles relative to a text's stripe origin; each text's colours take them in turn.
constexpr QRect kStripes[kStripesPerText] = {
    {16, 16, 73, 25}, {32, 40, 41, 25}, {32, 64, 41, 25}, {16, 88, 73, 25}};
// The captions that are not in the palette's text colour.
const QColor kBlackPanelCaption = Qt::red;
const QColor kCourseNumberCaption = Qt::gray;

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The layout gives the cell in the grid's own coordinates; adding the grid's origin places it on
// the page.
QRect CellArea(Grid grid, QPoint origin, int column, int visualRow) {
    const PixelRect place = CellRect(LayoutOf(grid), column, visualRow);
    return QRect(place.x, place.y, place.width, place.height).translated(origin);
}

void AddPalettePage(std::vector<FloorCell>& cells, const DisplayModel& model, QPoint origin,
                    const QPalette& palette) {
    for (int i = 0; i < kColourCount; ++i) {
        const ColourPanelLook& look = model.colourPanels[i];
        FloorCell cell;
        cell.area = QRect(kFirstColourPanel + QPoint(0, kColourPanelPitch * i),
                          QSize(kColourPanelSize, kColourPanelSize));
        cell.colour = ToQColor(look.colour);
        cell.outer = look.lowered ? Bevel::Lowered : Bevel::Raised;
        cell.bevelWidth = 2;
        cell.caption = QString::fromStdString(look.caption);
        cell.captionColour = i == Black ? kBlackPanelCaption : palette.color(QPalette::WindowText);
        cells.push_back(cell);
    }
    for (int j = 0; j < kPaletteGridRows; ++j) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            FloorCell cell;
            cell.area = CellArea(Grid::Palette, origin, c, j);
            cell.colour = ToQColor(model.paletteRows[j].cells[c]);
            cell.outer = Bevel::Lowered;
            // A one-pixel border in the fill colour lies between the lowered bevel and the face.
            cell.borderWidth = 1;
            cells.push_back(cell);
        }
    }
}

void AddRoadPage(std::vector<FloorCell>& cells, const DisplayModel& model,
                 const GridOrigins& origins) {
    for (int j = 0; j < kPickGridRows; ++j) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            FloorCell cell;
            cell.area = CellArea(Grid::Pick, origins.pick, c, j);
            cell.colour = ToQColor(model.pickRows[j].cells[c]);
            cells.push_back(cell);
        }
    }
    for (int j = 0; j < kRoadGridRows; ++j) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            FloorCell cell;
            cell.area = CellArea(Grid::Road, origins.road, c, j);
            cell.colour = ToQColor(model.roadRows[j].cells[c]);
            // Only a road row's first column carries the row's caption, in gray.
            if (c == 0) {
                cell.caption = QString::fromStdString(model.roadRows[j].caption);
                cell.captionColour = kCourseNumberCaption;
            }
            cells.push_back(cell);
        }
    }
}

void AddInformationPage(std::vector<FloorCell>& cells, const DisplayModel& model) {
    for (int t = 0; t < kTextColourCount; ++t) {
        FloorCell cell;
        // Colours below kStripesPerText fill the title's stripes and the rest fill the author's;
        // for t = kStripesPerText + 1, kStripes[1] moved by (464, 192) gives (496, 232, 41, 25).
        cell.area = kStripes[t % kStripesPerText].translated(t < kStripesPerText ? kTitleStripes
                                                                                 : kAuthorStripes);
        cell.colour = ToQColor(model.textColours[t]);
        cells.push_back(cell);
    }
}

} // namespace

std::vector<FloorCell> CellsOfPage(Page page, const DisplayModel& model, const GridOrigins& origins,
                                   const QPalette& palette) {
    std::vector<FloorCell> cells;
    // A page outside these three cases yields no cells.
    switch (page) {
    case Page::Palette:
        AddPalettePage(cells, model, origins.palette, palette);
        break;
    case Page::Road:
        AddRoadPage(cells, model, origins);
        break;
    case Page::Information:
        AddInformationPage(cells, model);
        break;
    }
    return cells;
}

std::vector<QString> BoxTexts(const DisplayModel& model) {
    // Latin-1, as the window shows them while the boxes have no focus.
    return {QString::fromLatin1(model.title), QString::fromLatin1(model.author)};
}

std::vector<int> BoxValues(const DisplayModel& model) {
    // The time digits in the model's order, which the header gives as minutes first.
    return {model.time.begin(), model.time.end()};
}

} // namespace brevalt
