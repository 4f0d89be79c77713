#include "new_road.h"

#include "stored_text.h"

namespace brevalt {

namespace {

void WritePaletteRow(RoadImage& image, int row, std::array<Byte, kCellsPerRow> cells) {
    for (int k = 0; k < kCellsPerRow; ++k)
        image.PaletteCell(row, k) = cells[k];
}

} // namespace

RoadImage NewRoad() {
    RoadImage image;

    const Byte stripes[kStripesPerText] = {EncodeTextColour(Red), EncodeTextColour(Yellow),
                                           EncodeTextColour(Green), EncodeTextColour(Cyan)};
    for (int t = 0; t < kTextColourCount; ++t)
        image.TextColour(t) = stripes[t % kStripesPerText];

    CentreFieldText(image, TextField::RoadName, "MY ROAD");
    CentreFieldText(image, TextField::Author, "ME");

    image.BoostColour() = Yellow;
    image.SetRoadLength(0);
    image.TimeMinutes() = 2;
    image.TimeTens() = 0;
    image.TimeUnits() = 0;

    const Byte whiteBright = EncodeCell(White, true);
    const Byte blueBright = EncodeCell(Blue, true);
    WritePaletteRow(image, 1,
                    {whiteBright, EncodeCell(Yellow, true), EncodeCell(Yellow, true),
                     EncodeCell(Yellow, true), whiteBright});
    WritePaletteRow(image, 2,
                    {EncodeCell(Cyan, false), EncodeCell(Yellow, false), EncodeCell(Yellow, false),
                     EncodeCell(Yellow, false), EncodeCell(Cyan, false)});
    WritePaletteRow(image, 3, {whiteBright, blueBright, whiteBright, blueBright, whiteBright});
    WritePaletteRow(image, 4, {blueBright, whiteBright, blueBright, whiteBright, blueBright});

    // The start: the start pair alternating, then the checker pair by row parity.
    for (int i = 0; i < 8; ++i)
        image.RoadRow(i) = RowOffsetOf(i % 2 == 0 ? 1 : 2);
    image.RoadRow(8) = RowOffsetOf(3);
    image.RoadRow(9) = RowOffsetOf(4);
    image.RoadRow(760) = RowOffsetOf(3);
    image.RoadRow(761) = RowOffsetOf(4);
    return image;
}

} // namespace brevalt
