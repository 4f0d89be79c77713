// Painting palette cells and switching bright flags, called directly on a road image: the
// rules of each row kind, what they refuse, and that nothing outside the cells a rule may
// write ever changes.

#include "image_support.h"
#include "new_road.h"
#include "palette_cases.h"
#include "palette_rules.h"
#include "view_state.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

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

    // Every paint case, the ones the window also runs among them.
    void paintRules_data() {
        QTest::addColumn<PaintCase>("paintCase");
        for (const PaintCase& paintCase : PaintCases())
            QTest::newRow(qPrintable(paintCase.name)) << paintCase;
    }

    void paintRules() {
        QFETCH(PaintCase, paintCase);
        RoadImage image = WithBytes(NewRoad(), paintCase.setup);
        const RoadImage expected = WithBytes(image, paintCase.changes);

        for (const Paint& paint : paintCase.paints) {
            const bool made = PaintPaletteCell(image, paint.row, paint.column, paint.colour);
            QVERIFY2(made == (paint.outcome == Outcome::Made),
                     qPrintable(Describe(paint) + (made ? " was made" : " was refused")));
        }
        COMPARE_IMAGES(image, expected);
    }

    // The top visual row at the last offset is the palette's last row, its last five bytes.
    void topRowAtLastOffset_data() {
        QTest::addColumn<int>("column");
        for (int column = 0; column < kCellsPerRow; ++column)
            QTest::addRow("column %d", column) << column;
    }

    void topRowAtLastOffset() {
        QFETCH(int, column);
        const int lastRow = kPaletteRowCount - 1;
        QCOMPARE(RowAtVisualRow(kPaletteOffsetMax, kPaletteGridRows, 0), lastRow);
        QCOMPARE(RowAtVisualRow(kPaletteOffsetMax, kPaletteGridRows, kPaletteGridRows - 1),
                 kPaletteOffsetMax);
        QCOMPARE(PaletteCellAt(lastRow, kCellsPerRow - 1), kRowsAt - 1);
        RoadImage image = NewRoad();

        // A bright row, so that the flag shows in every written byte.
        RoadImage expected = image;
        for (int k = 0; k < kCellsPerRow; ++k)
            expected.at(PaletteCellAt(lastRow, k)) = EncodeCell(Black, true);
        QVERIFY(ToggleBright(image, lastRow));
        COMPARE_IMAGES(image, expected);

        expected.at(PaletteCellAt(lastRow, column)) = EncodeCell(Cyan, true);
        QVERIFY(PaintPaletteCell(image, lastRow, column, Cyan));
        COMPARE_IMAGES(image, expected);
    }

    // Every bright case, the ones the window also runs among them.
    void brightToggle_data() {
        QTest::addColumn<BrightCase>("brightCase");
        for (const BrightCase& brightCase : BrightCases())
            QTest::newRow(qPrintable(brightCase.name)) << brightCase;
    }

    void brightToggle() {
        QFETCH(BrightCase, brightCase);
        RoadImage image = WithBytes(NewRoad(), brightCase.setup);
        const RoadImage expected = WithBytes(image, brightCase.changes);

        QVERIFY(ToggleBright(image, brightCase.row));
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
