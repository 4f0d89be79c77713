// Painting palette cells and switching bright flags, called directly on a road image: the
// rules of each row kind, what they refuse, and that nothing outside the cells a rule may
// write ever changes.

#include "image_support.h"
#include "new_road.h"
#include "palette_rules.h"
#include "view_state.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

enum class Outcome { Made, Refused };

struct Paint {
    Colour colour;
    int row;
    int column;
    Outcome outcome;
};
using Paints = std::vector<Paint>;

// The checker set a paint is expected to fill, if any.
enum class CheckerSet { Even, Odd, Neither };

QString Describe(const Paint& paint) {
    return QStringLiteral("colour %1 on row %2 column %3")
        .arg(int(paint.colour))
        .arg(paint.row)
        .arg(paint.column);
}

} // namespace

Q_DECLARE_METATYPE(Paints)
Q_DECLARE_METATYPE(brevalt::Colour)
Q_DECLARE_METATYPE(CheckerSet)

class PaletteRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void emptyRowIsNeverPainted_data() {
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<int>("column");
        for (Colour colour : {Black, Blue, Yellow})
            for (int column = 0; column < kCellsPerRow; ++column)
                QTest::addRow("colour %d column %d", int(colour), column) << colour << column;
    }

    void emptyRowIsNeverPainted() {
        QFETCH(Colour, colour);
        QFETCH(int, column);
        RoadImage image = NewRoad();
        const RoadImage before = image;

        QVERIFY(!PaintPaletteCell(image, 0, column, colour));
        COMPARE_IMAGES(image, before);
    }

    // Each case starts from the new road with `setup` written into the image, as a loaded road
    // might hold it; the paints are made in order, each made or refused as its row says, and
    // afterwards the image differs from where it started exactly by `changes`.
    void paintRules_data() {
        QTest::addColumn<ByteValues>("setup");
        QTest::addColumn<Paints>("paints");
        QTest::addColumn<ByteValues>("changes");
        constexpr Outcome Made = Outcome::Made;
        constexpr Outcome Refused = Outcome::Refused;

        const ByteValues none;
        for (int row : {1, 2})
            for (int column = 0; column < kCellsPerRow; ++column)
                QTest::addRow("colour 0 refused on start row %d column %d", row, column)
                    << none << Paints{{Black, row, column, Refused}} << none;
        for (int row : {3, 4})
            for (int column = 0; column < kCellsPerRow; ++column)
                QTest::addRow("colour 0 refused on checker row %d column %d", row, column)
                    << none << Paints{{Black, row, column, Refused}} << none;
        QTest::newRow("colour 0 on a dim free row")
            << ByteValues{{69, 45}} << Paints{{Black, 5, 2, Made}} << ByteValues{{69, 0}};
        QTest::newRow("colour 0 on a bright free row")
            << ByteValues{{67, 64}, {69, 118}} << Paints{{Black, 5, 2, Made}}
            << ByteValues{{69, 64}};

        QTest::newRow("middle colour refused on row 1's edge")
            << none << Paints{{Yellow, 1, 0, Refused}} << none;
        QTest::newRow("middle colour refused on row 2's edge")
            << none << Paints{{Yellow, 2, 4, Refused}} << none;
        // 53 and 48 hold yellow with a wrong flag or wrong copy bits: a repaint with yellow shows.
        QTest::newRow("middle painted with itself, each row its own flag")
            << ByteValues{{48, 54}, {53, 6}} << Paints{{Yellow, 2, 3, Made}}
            << ByteValues{{48, 118}, {53, 54}};
        QTest::newRow("row 2's edge colour refused on row 1's edge")
            << none << Paints{{Cyan, 1, 4, Refused}} << none;
        for (int row : {1, 2})
            for (int column : {1, 2, 3}) {
                QTest::addRow("row 2's edge colour refused in the middle, row %d column %d", row,
                              column)
                    << none << Paints{{Cyan, row, column, Refused}} << none;
                QTest::addRow("row 1's edge colour refused in the middle, row %d column %d", row,
                              column)
                    << none << Paints{{White, row, column, Refused}} << none;
            }
        QTest::newRow("row 1's edge colour refused on row 2's edge")
            << none << Paints{{White, 2, 0, Refused}} << none;
        QTest::newRow("row 2 edge painted with its own colour")
            << ByteValues{{56, 9}} << Paints{{Cyan, 2, 0, Made}} << ByteValues{{56, 45}};
        const ByteValues magentaMiddle = {{48, 91}, {49, 91}, {50, 91},
                                          {53, 27}, {54, 27}, {55, 27}};
        QTest::newRow("magenta middle from row 1")
            << none << Paints{{Magenta, 1, 1, Made}} << magentaMiddle;
        QTest::newRow("new middle colour then refused on an edge")
            << none << Paints{{Magenta, 1, 1, Made}, {Magenta, 2, 4, Refused}} << magentaMiddle;
        QTest::newRow("magenta middle from row 2 when row 2 is bright")
            << ByteValues{{52, 109}} << Paints{{Magenta, 2, 2, Made}}
            << ByteValues{{48, 91}, {49, 91}, {50, 91}, {53, 91}, {54, 91}, {55, 91}};
        QTest::newRow("red edges on dim row 2")
            << none << Paints{{Red, 2, 4, Made}} << ByteValues{{52, 18}, {56, 18}};
        QTest::newRow("red edges on bright row 1")
            << none << Paints{{Red, 1, 0, Made}} << ByteValues{{47, 82}, {51, 82}};
        QTest::newRow("edge colour freed by repainting the other row")
            << none << Paints{{Red, 2, 0, Made}, {Cyan, 1, 4, Made}}
            << ByteValues{{52, 18}, {56, 18}, {47, 109}, {51, 109}};
        // Middles that disagree, as only a loaded road holds them: each edge is held to the
        // middle colour of its own row.
        const ByteValues row1GreenMiddle = {{48, 100}, {49, 100}, {50, 100}};
        const ByteValues row2GreenMiddle = {{53, 36}, {54, 36}, {55, 36}};
        QTest::newRow("row 1 edge refused on row 1's own middle colour")
            << row1GreenMiddle << Paints{{Green, 1, 0, Refused}} << none;
        QTest::newRow("row 2 edge refused on row 2's own middle colour")
            << row2GreenMiddle << Paints{{Green, 2, 4, Refused}} << none;
        QTest::newRow("row 1 edge not held to row 2's middle colour")
            << row2GreenMiddle << Paints{{Green, 1, 0, Made}} << ByteValues{{47, 100}, {51, 100}};
        QTest::newRow("row 2 edge not held to row 1's middle colour")
            << row1GreenMiddle << Paints{{Green, 2, 4, Made}} << ByteValues{{52, 36}, {56, 36}};

        QTest::newRow("even set's colour refused on the odd set")
            << none << Paints{{Blue, 3, 0, Refused}} << none;
        QTest::newRow("odd set's colour refused on the even set")
            << none << Paints{{White, 4, 0, Refused}} << none;
        const ByteValues evenRed = {{58, 82}, {60, 82}, {62, 82}, {64, 82}, {66, 82}};
        QTest::newRow("red even set from row 4") << none << Paints{{Red, 4, 0, Made}} << evenRed;
        QTest::newRow("red even set then red refused on the odd set")
            << none << Paints{{Red, 4, 0, Made}, {Red, 4, 1, Refused}} << evenRed;
        ByteValues evenRedOddGreen = evenRed;
        for (int at : {57, 59, 61, 63, 65})
            evenRedOddGreen.push_back({at, 100});
        QTest::newRow("red even set then green odd set")
            << none << Paints{{Red, 4, 0, Made}, {Green, 4, 1, Made}} << evenRedOddGreen;
        QTest::newRow("odd set painted with its own colour")
            << ByteValues{{59, 63}, {63, 7}} << Paints{{White, 3, 4, Made}}
            << ByteValues{{59, 127}, {63, 127}};
        QTest::newRow("even set takes row 3's flag into dim row 4")
            << ByteValues{{62, 9}, {63, 63}, {64, 9}, {65, 63}, {66, 9}}
            << Paints{{Red, 3, 1, Made}}
            << ByteValues{{58, 82}, {60, 82}, {62, 82}, {64, 82}, {66, 82}};
        QTest::newRow("dim row 3 paints row 4 dim")
            << ByteValues{{57, 63}, {58, 9}, {59, 63}, {60, 9}, {61, 63}}
            << Paints{{Yellow, 4, 3, Made}}
            << ByteValues{{57, 54}, {59, 54}, {61, 54}, {63, 54}, {65, 54}};

        QTest::newRow("free row column 0 keeps the row bright")
            << ByteValues{{67, 64}, {68, 64}, {69, 64}, {70, 64}, {71, 64}}
            << Paints{{Magenta, 5, 0, Made}} << ByteValues{{67, 91}};
        QTest::newRow("free row column 1 takes the row's dim flag")
            << ByteValues{{68, 127}} << Paints{{Magenta, 5, 1, Made}} << ByteValues{{68, 27}};
        QTest::newRow("free row column 4 takes the row's bright flag")
            << ByteValues{{67, 64}} << Paints{{Cyan, 5, 4, Made}} << ByteValues{{71, 109}};
    }

    void paintRules() {
        QFETCH(ByteValues, setup);
        QFETCH(Paints, paints);
        QFETCH(ByteValues, changes);
        RoadImage image = WithBytes(NewRoad(), setup);
        const RoadImage expected = WithBytes(image, changes);

        for (const Paint& paint : paints) {
            const bool made = PaintPaletteCell(image, paint.row, paint.column, paint.colour);
            QVERIFY2(made == (paint.outcome == Outcome::Made),
                     qPrintable(Describe(paint) + (made ? " was made" : " was refused")));
        }
        COMPARE_IMAGES(image, expected);
    }

    // The set painted depends on the palette row and column only, wherever the grid shows
    // the row: the cell is reached through the visual row it stands in at each offset.
    void checkerSetFollowsRowNotView_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<CheckerSet>("paintedSet");
        for (int offset : {0, 1, 3}) {
            QTest::addRow("offset %d row 3 column 0 red", offset)
                << offset << Red << 3 << 0 << CheckerSet::Odd;
            QTest::addRow("offset %d row 3 column 3 red", offset)
                << offset << Red << 3 << 3 << CheckerSet::Even;
            QTest::addRow("offset %d row 4 column 0 green", offset)
                << offset << Green << 4 << 0 << CheckerSet::Even;
            QTest::addRow("offset %d row 4 column 3 green", offset)
                << offset << Green << 4 << 3 << CheckerSet::Odd;
            QTest::addRow("offset %d row 3 column 0 blue refused", offset)
                << offset << Blue << 3 << 0 << CheckerSet::Neither;
        }
    }

    void checkerSetFollowsRowNotView() {
        QFETCH(int, offset);
        QFETCH(Colour, colour);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(CheckerSet, paintedSet);
        const int visualRow = offset + kPaletteGridRows - 1 - row;
        QVERIFY(visualRow >= 0 && visualRow < kPaletteGridRows);
        const int shownRow = RowAtVisualRow(offset, kPaletteGridRows, visualRow);
        QCOMPARE(shownRow, row);

        RoadImage image = NewRoad();
        RoadImage expected = image;
        if (paintedSet != CheckerSet::Neither) {
            const int parity = paintedSet == CheckerSet::Odd ? 1 : 0;
            for (int r : {3, 4})
                for (int k = 0; k < kCellsPerRow; ++k)
                    if ((r + k) % 2 == parity)
                        expected.PaletteCell(r, k) = EncodeCell(colour, true);
        }

        const bool made = PaintPaletteCell(image, shownRow, column, colour);
        COMPARE_IMAGES(image, expected);
        QCOMPARE(made, paintedSet != CheckerSet::Neither);
    }

    // The top visual row at the last offset is palette row 43, the palette's last five bytes.
    void topRowAtLastOffset_data() {
        QTest::addColumn<int>("column");
        for (int column = 0; column < kCellsPerRow; ++column)
            QTest::addRow("column %d", column) << column;
    }

    void topRowAtLastOffset() {
        QFETCH(int, column);
        QCOMPARE(RowAtVisualRow(kPaletteOffsetMax, kPaletteGridRows, 0), 43);
        QCOMPARE(RowAtVisualRow(kPaletteOffsetMax, kPaletteGridRows, kPaletteGridRows - 1), 38);
        RoadImage image = NewRoad();

        // A bright row, so that the flag shows in every written byte.
        RoadImage expected = image;
        for (int at = 257; at <= 261; ++at)
            expected.at(at) = EncodeCell(Black, true);
        QVERIFY(ToggleBright(image, 43));
        COMPARE_IMAGES(image, expected);

        expected.at(257 + column) = EncodeCell(Cyan, true);
        QVERIFY(PaintPaletteCell(image, 43, column, Cyan));
        COMPARE_IMAGES(image, expected);
    }

    // Toggling the bright flag of `row` changes the image by `changes`.
    void brightToggle_data() {
        QTest::addColumn<ByteValues>("setup");
        QTest::addColumn<int>("row");
        QTest::addColumn<ByteValues>("changes");

        const ByteValues none;
        const ByteValues checkerDim = {{57, 63}, {58, 9},  {59, 63}, {60, 9},  {61, 63},
                                       {62, 9},  {63, 63}, {64, 9},  {65, 63}, {66, 9}};
        QTest::newRow("row 1 dims alone")
            << none << 1 << ByteValues{{47, 63}, {48, 54}, {49, 54}, {50, 54}, {51, 63}};
        QTest::newRow("row 2 brightens alone")
            << none << 2 << ByteValues{{52, 109}, {53, 118}, {54, 118}, {55, 118}, {56, 109}};
        QTest::newRow("row 3 dims both checker rows") << none << 3 << checkerDim;
        QTest::newRow("row 4 dims both checker rows") << none << 4 << checkerDim;
        QTest::newRow("row 5 brightens alone")
            << none << 5 << ByteValues{{67, 64}, {68, 64}, {69, 64}, {70, 64}, {71, 64}};

        const ByteValues row4Dim = {{62, 9}, {63, 63}, {64, 9}, {65, 63}, {66, 9}};
        const ByteValues swapped = {{57, 63}, {58, 9},   {59, 63}, {60, 9},   {61, 63},
                                    {62, 73}, {63, 127}, {64, 73}, {65, 127}, {66, 73}};
        QTest::newRow("opposite checker rows stay opposite, from row 3") << row4Dim << 3 << swapped;
        QTest::newRow("opposite checker rows stay opposite, from row 4") << row4Dim << 4 << swapped;

        QTest::newRow("mixed bright-first free row becomes dim")
            << ByteValues{{67, 64}, {68, 9}, {69, 73}, {70, 0}, {71, 127}} << 5
            << ByteValues{{67, 0}, {68, 9}, {69, 9}, {70, 0}, {71, 63}};
        // Bit 7 goes and bits 3-5 stay as they stand: only bit 6 is the toggle's.
        QTest::newRow("mixed dim-first free row becomes bright")
            << ByteValues{{67, 0}, {68, 73}, {69, 137}, {70, 127}, {71, 18 + 128 + 64}} << 5
            << ByteValues{{67, 64}, {68, 73}, {69, 73}, {70, 127}, {71, 82}};
        QTest::newRow("mixed start row 1 becomes dim")
            << ByteValues{{48, 54}, {51, 63}} << 1
            << ByteValues{{47, 63}, {48, 54}, {49, 54}, {50, 54}, {51, 63}};
        QTest::newRow("mixed checker rows, each from its first cell")
            << ByteValues{{58, 9}, {62, 73}, {63, 63}} << 3
            << ByteValues{{57, 63}, {58, 9},  {59, 63}, {60, 9},  {61, 63},
                          {62, 9},  {63, 63}, {64, 9},  {65, 63}, {66, 9}};
        QTest::newRow("mixed dim checker row 4 brightens")
            << ByteValues{{62, 9}, {63, 127}} << 3
            << ByteValues{{57, 63}, {58, 9},   {59, 63}, {60, 9},   {61, 63},
                          {62, 73}, {63, 127}, {64, 73}, {65, 127}, {66, 73}};
    }

    void brightToggle() {
        QFETCH(ByteValues, setup);
        QFETCH(int, row);
        QFETCH(ByteValues, changes);
        RoadImage image = WithBytes(NewRoad(), setup);
        const RoadImage expected = WithBytes(image, changes);

        QVERIFY(ToggleBright(image, row));
        COMPARE_IMAGES(image, expected);
    }

    // The empty row has no flag to switch, whatever its first cell holds.
    void emptyRowBrightBoxStaysUnticked_data() {
        QTest::addColumn<int>("firstCell");
        QTest::newRow("new road") << 0;
        QTest::newRow("loaded with a bright first cell") << 64;
    }

    void emptyRowBrightBoxStaysUnticked() {
        QFETCH(int, firstCell);
        RoadImage image = WithBytes(NewRoad(), {{PaletteCellAt(0, 0), firstCell}});
        const RoadImage before = image;

        QVERIFY(!ToggleBright(image, 0));
        COMPARE_IMAGES(image, before);
        // And again: still refused, still unchanged.
        QVERIFY(!ToggleBright(image, 0));
        COMPARE_IMAGES(image, before);
    }
};

QTEST_GUILESS_MAIN(PaletteRulesTest)
#include "palette_rules_test.moc"
