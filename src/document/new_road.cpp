/*
 * Builds the road every session starts from. It fills in the title and author stripes, the centred
 * name and author, a time of 2:00, the four palette rows of fixed roles and the road rows of the
 * start zone and the end. The course rows stay 0, the offset of the empty palette row, and the
 * length is 0, as CompleteFinish gives for a finish at row 10.
 */
#include "new_road.h"

#include "finish.h"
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
    // Stripe t takes stripes[t % 4], so the author's four stripes repeat the title's red, yellow,
    // green and cyan.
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
    WritePaletteRow(image, kStartPair[0],
                    {whiteBright, EncodeCell(Yellow, true), EncodeCell(Yellow, true),
                     EncodeCell(Yellow, true), whiteBright});
    WritePaletteRow(image, kStartPair[1],
                    {EncodeCell(Cyan, false), EncodeCell(Yellow, false), EncodeCell(Yellow, false),
                     EncodeCell(Yellow, false), EncodeCell(Cyan, false)});
    WritePaletteRow(image, kCheckerPair[0],
                    {whiteBright, blueBright, whiteBright, blueBright, whiteBright});
    WritePaletteRow(image, kCheckerPair[1],
                    {blueBright, whiteBright, blueBright, whiteBright, blueBright});

    // The start zone: the start pair by road-row parity, then one checker pair as the finish
    // writes it. The end rows hold the finish's checker pair too.
    const int startCheckerRow = kFirstCourseRow - static_cast<int>(kCheckerPair.size());
    // With startCheckerRow at 10 - 2 = 8, rows 0-7 alternate by parity: row 0 names palette row 1
    // (offset 5) and row 1 names palette row 2 (offset 10).
    for (int row = 0; row < startCheckerRow; ++row)
        image.RoadRow(row) = RowOffsetOf(kStartPair[row % 2]);
    // Rows 8 and 9 get 15 and 20, the values CompleteFinish writes there by the same parity.
    for (int row = startCheckerRow; row < kFirstCourseRow; ++row)
        image.RoadRow(row) = FinishRowValue(row);
    // Rows 760 and 761 follow that parity too, so a finish fill reaching them writes what they
    // already hold.
    for (int row = kLastCourseRow + 1; row <= kLastRoadRow; ++row)
        image.RoadRow(row) = FinishRowValue(row);
    return image;
}

} // namespace brevalt
