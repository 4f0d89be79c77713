#include "palette_rules.h"

namespace brevalt {

namespace {

bool FirstCellBright(const RoadImage& image, int row) {
    return CellBright(image.PaletteCell(row, 0));
}
int EdgeColour(const RoadImage& image, int row) {
    return CellColour(image.PaletteCell(row, 0));
}
int MiddleColour(const RoadImage& image, int row) {
    return CellColour(image.PaletteCell(row, 2));
}

bool IsMiddleColumn(int column) {
    return column >= 1 && column <= 3;
}

// The start pair shares one middle colour, which must differ from both edge colours.
bool PaintStartMiddle(RoadImage& image, int colour) {
    if (colour == Black || colour == EdgeColour(image, kStartPair[0]) ||
        colour == EdgeColour(image, kStartPair[1]))
        return false;
    for (int row : kStartPair) {
        const Byte cell = EncodeCell(colour, FirstCellBright(image, row));
        for (int k = 1; k <= 3; ++k)
            image.PaletteCell(row, k) = cell;
    }
    return true;
}

// Each start row has its own edge colour, unlike the other row's edges and the middle.
bool PaintStartEdges(RoadImage& image, int row, int colour, bool bright) {
    const int other = row == kStartPair[0] ? kStartPair[1] : kStartPair[0];
    if (colour == Black || colour == EdgeColour(image, other) || colour == MiddleColour(image, row))
        return false;
    const Byte cell = EncodeCell(colour, bright);
    image.PaletteCell(row, 0) = cell;
    image.PaletteCell(row, 4) = cell;
    return true;
}

// The checker rows form two interleaved sets of five cells by the parity of row + column;
// each set is painted whole and the two never share a colour.
bool PaintCheckerSet(RoadImage& image, int row, int column, int colour) {
    const bool odd = (row + column) % 2 == 1;
    const int otherSetColour = CellColour(image.PaletteCell(kCheckerPair[0], odd ? 1 : 0));
    if (colour == Black || colour == otherSetColour)
        return false;
    const Byte cell = EncodeCell(colour, FirstCellBright(image, kCheckerPair[0]));
    for (int r : kCheckerPair)
        for (int k = 0; k < kCellsPerRow; ++k)
            if (((r + k) % 2 == 1) == odd)
                image.PaletteCell(r, k) = cell;
    return true;
}

void InvertBright(RoadImage& image, int row) {
    const bool bright = !FirstCellBright(image, row);
    for (int k = 0; k < kCellsPerRow; ++k) {
        Byte& cell = image.PaletteCell(row, k);
        cell = WithBright(cell, bright);
    }
}

} // namespace

bool PaintPaletteCell(RoadImage& image, int row, int column, int colour) {
    // Read before anything is written: the edge and free-row paints keep the row's flag.
    const bool bright = FirstCellBright(image, row);
    switch (KindOfPaletteRow(row)) {
    case PaletteRowKind::Empty:
        return false;
    case PaletteRowKind::StartPair:
        return IsMiddleColumn(column) ? PaintStartMiddle(image, colour)
                                      : PaintStartEdges(image, row, colour, bright);
    case PaletteRowKind::CheckerPair:
        return PaintCheckerSet(image, row, column, colour);
    case PaletteRowKind::Free:
        image.PaletteCell(row, column) = EncodeCell(colour, bright);
        return true;
    }
    return false;
}

bool ToggleBright(RoadImage& image, int row) {
    switch (KindOfPaletteRow(row)) {
    case PaletteRowKind::Empty:
        return false;
    case PaletteRowKind::CheckerPair:
        for (int r : kCheckerPair)
            InvertBright(image, r);
        return true;
    default:
        InvertBright(image, row);
        return true;
    }
}

} // namespace brevalt
