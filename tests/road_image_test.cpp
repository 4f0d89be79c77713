// The road image's layout, encodings and the new road, byte for byte.

#include "new_road.h"
#include "road_image.h"

#include <QTest>

using namespace brevalt;

class RoadImageTest : public QObject {
    Q_OBJECT

  private slots:
    // The eight regions (text colours, road name, author, boost colour, two-byte length, three
    // time digits, palette, road rows) must add up to exactly kImageSize, and the last road row
    // must land on the image's final byte.
    void regionsCoverTheImage() {
        QCOMPARE(8 + kRoadNameWidth + kAuthorWidth + 1 + 2 + 3 + kPaletteSize + kRoadRowCount,
                 kImageSize);
        QCOMPARE(RoadRowAt(kLastRoadRow), kImageSize - 1);

        // Each accessor must return a pointer into the image's own bytes at a fixed offset. For
        // example, the author starts at 19 because the 11-character road name ends there, and the
        // rows start at 262, which is 42 plus 220 palette bytes.
        RoadImage image;
        QCOMPARE(image.TextColours().data(), image.bytes().data() + 0);
        QCOMPARE(image.RoadName().data(), image.bytes().data() + 8);
        QCOMPARE(image.Author().data(), image.bytes().data() + 19);
        QCOMPARE(&image.BoostColour(), image.bytes().data() + 36);
        QCOMPARE(&image.TimeMinutes(), image.bytes().data() + 39);
        QCOMPARE(&image.TimeTens(), image.bytes().data() + 40);
        QCOMPARE(&image.TimeUnits(), image.bytes().data() + 41);
        QCOMPARE(image.Palette().data(), image.bytes().data() + 42);
        QCOMPARE(image.Rows().data(), image.bytes().data() + 262);
        QCOMPARE(&image.RoadNameChar(10), image.bytes().data() + 18);
        QCOMPARE(&image.AuthorChar(16), image.bytes().data() + 35);
    }

    // Palette rows are five bytes wide, so row 43 starts at offset 43*5 = 215, which is image byte
    // 42+215 = 257. Its last cell, 261, is the byte just before the road rows.
    void paletteRowFortyThreeEndsThePalette() {
        QCOMPARE(int(RowOffsetOf(43)), 215);
        QCOMPARE(PaletteCellAt(43, 0), 257);
        QCOMPARE(PaletteCellAt(43, 4), 261);
        RoadImage image;
        image.PaletteCell(43, 4) = 99;
        QCOMPARE(int(image.bytes()[261]), 99);
    }

    void roadLengthIsLowByteFirst_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // 750 is 2*256 + 238, so byte 37 holds 238 and byte 38 holds 2.
        QTest::newRow("750") << 750 << 238 << 2;
        QTest::newRow("491") << 491 << 235 << 1;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("65535") << 65535 << 255 << 255;
    }
    void roadLengthIsLowByteFirst() {
        QFETCH(int, length);
        QFETCH(int, low);
        QFETCH(int, high);
        RoadImage image;
        image.SetRoadLength(static_cast<std::uint16_t>(length));
        QCOMPARE(int(image.bytes()[37]), low);
        QCOMPARE(int(image.bytes()[38]), high);
        QCOMPARE(int(image.RoadLength()), length);
    }

    // The row value is a byte offset into the palette, never divided by five.
    void roadCellsReadWhereTheRowPoints_data() {
        QTest::addColumn<int>("rowValue");
        QTest::addColumn<int>("firstByte");
        QTest::newRow("empty row") << 0 << 42;
        QTest::newRow("palette row 43") << 215 << 257;
        QTest::newRow("7: across rows 1 and 2") << 7 << 49;
        QTest::newRow("255: past the palette") << 255 << 297;
    }
    // A road row's cells are read at 42 plus the row's value plus k. A value of 7 starts inside
    // palette row 1 and runs into row 2, and 255 reads bytes 297-301, which are inside the road
    // rows themselves.
    void roadCellsReadWhereTheRowPoints() {
        QFETCH(int, rowValue);
        QFETCH(int, firstByte);
        RoadImage image;
        // The fill changes from byte to byte, so the second check compares the real byte at the
        // expected offset, not just a computed index.
        for (int b = 0; b < kImageSize; ++b)
            image.bytes()[b] = static_cast<Byte>(b * 7 + 3);
        image.RoadRow(300) = static_cast<Byte>(rowValue);
        for (int k = 0; k < kCellsPerRow; ++k) {
            QCOMPARE(image.RoadCellAt(300, k), firstByte + k);
            QCOMPARE(image.RoadCell(300, k), image.bytes()[firstByte + k]);
        }
    }

    // Palette rows run 0-43 with cells 0-4, road rows run 0-761, and there are eight text colours,
    // so each call here steps one past a bound.
    void accessorsRefuseIndexesOutsideTheImage() {
        RoadImage image;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image.PaletteCell(44, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image.PaletteCell(0, 5));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image.RoadRow(762));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image.RoadRow(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image.TextColour(8));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image.at(1024));
    }

    // A cell byte holds the colour in bits 0-2, repeats it in bits 3-5, and sets bit 6 when
    // bright. White (7) bright gives 7+56+64 = 127, and Yellow (6) dim gives 6+48 = 54.
    void cellEncoding_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("bright");
        QTest::addColumn<int>("byte");
        QTest::newRow("white bright") << int(White) << true << 127;
        QTest::newRow("blue bright") << int(Blue) << true << 73;
        QTest::newRow("yellow dim") << int(Yellow) << false << 54;
        QTest::newRow("cyan dim") << int(Cyan) << false << 45;
        QTest::newRow("black dim") << int(Black) << false << 0;
        QTest::newRow("black bright") << int(Black) << true << 64;
    }
    void cellEncoding() {
        QFETCH(int, colour);
        QFETCH(bool, bright);
        QFETCH(int, byte);
        QCOMPARE(int(EncodeCell(colour, bright)), byte);
        QCOMPARE(CellColour(static_cast<Byte>(byte)), colour);
        QCOMPARE(CellBright(static_cast<Byte>(byte)), bright);
    }

    // The readers take the colour only from bits 0-2 and brightness only from bit 6. That is why
    // 138 still reads as colour 2, not bright.
    void readersIgnoreBitsThreeToFiveAndSeven() {
        // 138: bit 7 set, colour 2, bits 3-5 holding 1.
        QCOMPARE(CellColour(138), int(Red));
        QCOMPARE(CellBright(138), false);
        // 71: bright, colour 7, bits 3-5 empty.
        QCOMPARE(CellColour(71), int(White));
        QCOMPARE(CellBright(71), true);
        QCOMPARE(TextColourOf(0), int(Black));
        QCOMPARE(TextColourOf(64), int(Black));
        QCOMPARE(TextColourOf(127), int(White));
        // Text colours set bit 6 but do not repeat the colour, so Red (2) encodes as 64+2 = 66.
        QCOMPARE(int(EncodeTextColour(Red)), 66);
    }

    // Palette row 0 is empty, rows 1-2 and 3-4 form fixed pairs, and 5-43 are free. Road rows 0-9
    // are the start, 10-759 the course numbered from 1 (row minus 9), and 760-761 the end.
    void rowKindsAndZones() {
        QCOMPARE(KindOfPaletteRow(0), PaletteRowKind::Empty);
        QCOMPARE(KindOfPaletteRow(1), PaletteRowKind::StartPair);
        QCOMPARE(KindOfPaletteRow(2), PaletteRowKind::StartPair);
        QCOMPARE(KindOfPaletteRow(3), PaletteRowKind::CheckerPair);
        QCOMPARE(KindOfPaletteRow(4), PaletteRowKind::CheckerPair);
        QCOMPARE(KindOfPaletteRow(5), PaletteRowKind::Free);
        QCOMPARE(KindOfPaletteRow(43), PaletteRowKind::Free);
        QCOMPARE(ZoneOfRoadRow(9), RoadZone::Start);
        QCOMPARE(ZoneOfRoadRow(10), RoadZone::Course);
        QCOMPARE(ZoneOfRoadRow(759), RoadZone::Course);
        QCOMPARE(ZoneOfRoadRow(760), RoadZone::End);
        QCOMPARE(CourseNumber(10), 1);
        QCOMPARE(CourseNumber(759), 750);
    }

    // Every byte not set by put must be zero. That includes the course rows, which therefore point
    // at the empty palette row 0.
    void newRoadHoldsItsDefaultsAndZerosElsewhere() {
        const RoadImage image = NewRoad();
        std::array<int, kImageSize> expected{};
        const auto put = [&](int at, std::initializer_list<int> values) {
            for (int v : values)
                expected[at++] = v;
        };
        put(0, {66, 70, 68, 69, 66, 70, 68, 69});
        put(8, {32, 32, 77, 89, 32, 82, 79, 65, 68, 32, 32});
        put(19, {32, 32, 32, 32, 32, 32, 32, 77, 69, 32, 32, 32, 32, 32, 32, 32, 32});
        put(36, {6, 0, 0, 2, 0, 0});
        put(47, {127, 118, 118, 118, 127, 45, 54, 54, 54, 45});
        put(57, {127, 73, 127, 73, 127, 73, 127, 73, 127, 73});
        // Start rows alternate offsets 5 and 10 (palette rows 1 and 2). The last two start rows
        // and both end rows point at 15 and 20 (palette rows 3 and 4).
        put(262, {5, 10, 5, 10, 5, 10, 5, 10, 15, 20});
        put(1022, {15, 20});
        // The message names the first differing byte, so a failure points straight at the region
        // that went wrong.
        for (int b = 0; b < kImageSize; ++b)
            QVERIFY2(image.bytes()[b] == expected[b], qPrintable(QString("byte %1").arg(b)));
    }
};

QTEST_GUILESS_MAIN(RoadImageTest)
#include "road_image_test.moc"
