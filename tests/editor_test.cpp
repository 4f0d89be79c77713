// The editor without its window: what each user action means for the road and the view. The
// rules themselves have their own tests; these check the glue between an action and its
// rule: which row a visual row shows at the bar's position, which pick a button paints with,
// where the middle row is, and what a load and a save do to the road. The roads expected are
// written as the bytes they hold.

#include "editor.h"
#include "editor_support.h"
#include "image_support.h"
#include "new_road.h"
#include "palette_cases.h"

#include <QTest>

#include <algorithm>
#include <string_view>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Palette row p, cell k holds colour (p + k) mod 8 dim, so that every painted cell shows
// where it landed; the start and checker pairs keep the new road's colours.
RoadImage NumberedPalette() {
    RoadImage image = NewRoad();
    for (int p = kFirstFreePaletteRow; p < kPaletteRowCount; ++p)
        for (int k = 0; k < kCellsPerRow; ++k)
            image.PaletteCell(p, k) = EncodeCell((p + k) % kColourCount, false);
    return image;
}

// Five course rows from `first` up holding palette rows 11 to 15 (values 55 to 75), the rest
// of the course empty, so that a row moved up or down shows where it went.
RoadImage MarkedFrom(int first) {
    RoadImage road = NewRoad();
    for (int k = 0; k < 5; ++k)
        road.RoadRow(first + k) = static_cast<Byte>(55 + 5 * k);
    return road;
}

// The new road with its author line's bytes as `text` (17 of them).
RoadImage WithAuthor(RoadImage road, std::string_view text) {
    std::copy(text.begin(), text.end(), road.Author().begin());
    return road;
}

} // namespace

Q_DECLARE_METATYPE(brevalt::Grid)
Q_DECLARE_METATYPE(brevalt::PickButton)

class EditorTest : public QObject {
    Q_OBJECT

  private slots:
    void startsOnTheNewRoadWithEveryBarAtItsBottomEnd() {
        const Editor editor;
        COMPARE_IMAGES(editor.road(), NewRoad());
        QCOMPARE(editor.view(), ViewState{});
        for (Grid grid : {Grid::Palette, Grid::Pick, Grid::Road})
            QCOMPARE(editor.BarPosition(grid), BarMaximum(grid));
    }

    // A bar's position and the lowest row its grid shows run opposite ways.
    void barPositionsAndTheRowsTheyShow_data() {
        QTest::addColumn<Grid>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("bottomVisualRow"); // the grid's last visual row
        QTest::addColumn<int>("topRow");          // shown in visual row 0
        QTest::addColumn<int>("bottomRow");       // shown in the last visual row
        QTest::addColumn<int>("keptPosition");

        QTest::newRow("palette at the bottom end") << Grid::Palette << 38 << 5 << 5 << 0 << 38;
        QTest::newRow("palette one step up") << Grid::Palette << 37 << 5 << 6 << 1 << 37;
        QTest::newRow("palette at the top end") << Grid::Palette << 0 << 5 << 43 << 38 << 0;
        QTest::newRow("pick at the bottom end") << Grid::Pick << 33 << 10 << 10 << 0 << 33;
        QTest::newRow("pick at the top end") << Grid::Pick << 0 << 10 << 43 << 33 << 0;
        QTest::newRow("road at the bottom end") << Grid::Road << 751 << 10 << 10 << 0 << 751;
        QTest::newRow("road 5 up") << Grid::Road << 746 << 10 << 15 << 5 << 746;
        QTest::newRow("road at the top end") << Grid::Road << 0 << 10 << 761 << 751 << 0;
        QTest::newRow("road beyond its top end stops there")
            << Grid::Road << -3 << 10 << 761 << 751 << 0;
        QTest::newRow("road beyond its bottom end stops there")
            << Grid::Road << 900 << 10 << 10 << 0 << 751;
        QTest::newRow("palette beyond its bottom end") << Grid::Palette << 39 << 5 << 5 << 0 << 38;
    }
    void barPositionsAndTheRowsTheyShow() {
        QFETCH(Grid, bar);
        QFETCH(int, position);
        QFETCH(int, bottomVisualRow);
        QFETCH(int, topRow);
        QFETCH(int, bottomRow);
        QFETCH(int, keptPosition);

        Editor editor;
        editor.MoveBar(bar, position);
        QCOMPARE(editor.BarPosition(bar), keptPosition);
        QCOMPARE(editor.RowShownAt(bar, 0), topRow);
        QCOMPARE(editor.RowShownAt(bar, bottomVisualRow), bottomRow);
        // A bar moves its own grid only.
        for (Grid other : {Grid::Palette, Grid::Pick, Grid::Road})
            if (other != bar)
                QCOMPARE(editor.BarPosition(other), BarMaximum(other));
    }

    // A click on the palette grid paints the cell it shows: the cell's column, in the row its
    // visual row shows at the bar's position.
    void paletteCellAtAVisualRow_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<int>("paintedRow");

        QTest::newRow("top row at the bottom end") << 38 << 0 << 0 << 5;
        QTest::newRow("last column, 8 steps up") << 30 << 4 << 2 << 11;
        QTest::newRow("one step up") << 37 << 2 << 0 << 6;
        QTest::newRow("top end, top row") << 0 << 3 << 0 << 43;
        QTest::newRow("top end, bottom row") << 0 << 1 << 5 << 38;
    }
    void paletteCellAtAVisualRow() {
        QFETCH(int, barPosition);
        QFETCH(int, column);
        QFETCH(int, visualRow);
        QFETCH(int, paintedRow);

        const RoadImage before = NumberedPalette();
        Editor editor = EditorOn(before);
        editor.MoveBar(Grid::Palette, barPosition);
        editor.ChooseColour(White);
        editor.PaintPaletteCellAt(column, visualRow);

        // Every row in the table is a free row, and dim: white dim is 7 x 9.
        COMPARE_IMAGES(editor.road(), WithBytes(before, {CellValue(paintedRow, column, 63)}));
    }

    // A checker cell is painted with the set of the row its visual row shows at the grid's
    // offset: the same place on the grid is a cell of the other set one row further.
    void aCheckerClickPaintsTheSetOfTheRowShown_data() {
        QTest::addColumn<CheckerCase>("checkerCase");
        for (const CheckerCase& checkerCase : CheckerCases())
            QTest::newRow(qPrintable(checkerCase.name)) << checkerCase;
    }
    void aCheckerClickPaintsTheSetOfTheRowShown() {
        QFETCH(CheckerCase, checkerCase);

        Editor editor;
        ViewState view = editor.view();
        view.PaletteOffset = checkerCase.offset;
        editor.SetView(view);
        editor.ChooseColour(checkerCase.colour);
        editor.PaintPaletteCellAt(checkerCase.column, checkerCase.visualRow);
        // The new road's checker rows are bright: the colour times 9, and 64.
        COMPARE_IMAGES(editor.road(),
                       WithBytes(NewRoad(), CheckerSetValues(checkerCase.paintedSet,
                                                             checkerCase.colour * 9 + 64)));
    }

    // A click on the empty row, and a paint its row's rule refuses, change nothing.
    void paletteClicksThatChangeNothing_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("visualRow");

        QTest::newRow("the empty row") << int(White) << 2 << 5;
        QTest::newRow("black on the start pair") << int(Black) << 0 << 4;
        QTest::newRow("the other set's colour on the checker pair") << int(Blue) << 0 << 2;
    }
    void paletteClicksThatChangeNothing() {
        QFETCH(int, colour);
        QFETCH(int, column);
        QFETCH(int, visualRow);

        Editor editor;
        editor.ChooseColour(colour);
        editor.PaintPaletteCellAt(column, visualRow);
        COMPARE_IMAGES(editor.road(), NewRoad());
    }

    void brightBoxAtAVisualRow_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<int>("switchedRow"); // -1: the empty row, nothing switched

        QTest::newRow("bottom end, top row") << 38 << 0 << 5;
        QTest::newRow("bottom end, the empty row") << 38 << 5 << -1;
        QTest::newRow("one step up, bottom row") << 37 << 5 << 1;
        QTest::newRow("top end, top row") << 0 << 0 << 43;
    }
    void brightBoxAtAVisualRow() {
        QFETCH(int, barPosition);
        QFETCH(int, visualRow);
        QFETCH(int, switchedRow);

        Editor editor;
        editor.MoveBar(Grid::Palette, barPosition);
        editor.SwitchBrightAt(visualRow);
        RoadImage expected = NewRoad();
        if (switchedRow >= 0)
            for (int k = 0; k < kCellsPerRow; ++k)
                expected.PaletteCell(switchedRow, k) ^= 64;
        COMPARE_IMAGES(editor.road(), expected);
    }

    // Each button picks for itself; the middle one picks nothing.
    void pickAtAVisualRow_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");

        QTest::newRow("left, bottom end, top row") << 33 << 0 << PickButton::Left << 10 << 0;
        QTest::newRow("right, bottom end, row 3") << 33 << 7 << PickButton::Right << 5 << 3;
        QTest::newRow("middle picks nothing") << 33 << 7 << PickButton::Middle << 5 << 0;
        QTest::newRow("left, top end, top row") << 0 << 0 << PickButton::Left << 43 << 0;
        QTest::newRow("the start pair cannot be picked") << 32 << 10 << PickButton::Right << 5 << 0;
    }
    void pickAtAVisualRow() {
        QFETCH(int, barPosition);
        QFETCH(int, visualRow);
        QFETCH(PickButton, button);
        QFETCH(int, left);
        QFETCH(int, right);

        Editor editor;
        editor.MoveBar(Grid::Pick, barPosition);
        editor.PickAt(visualRow, button);
        QCOMPARE(editor.view().LeftPick, left);
        QCOMPARE(editor.view().RightPick, right);
        COMPARE_IMAGES(editor.road(), NewRoad());
    }

    // A click on the road grid paints the row its visual row shows with the button's pick:
    // palette row 7 (value 35) for the left button, 4 (value 20) for the right one.
    void roadRowAtAVisualRow_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<ByteValues>("painted");

        QTest::newRow("left, bottom end, top row")
            << 751 << 0 << PickButton::Left << ByteValues{RowValue(10, 35)};
        QTest::newRow("right, bottom end, top row")
            << 751 << 0 << PickButton::Right << ByteValues{RowValue(10, 20)};
        QTest::newRow("middle paints nothing") << 751 << 0 << PickButton::Middle << ByteValues{};
        QTest::newRow("the start zone below") << 751 << 1 << PickButton::Left << ByteValues{};
        QTest::newRow("left, 20 up, bottom row")
            << 731 << 10 << PickButton::Left << ByteValues{RowValue(20, 35)};
        QTest::newRow("top end, the end rows") << 0 << 1 << PickButton::Left << ByteValues{};
        QTest::newRow("top end, the last course row")
            << 0 << 2 << PickButton::Right << ByteValues{RowValue(759, 20)};
    }
    void roadRowAtAVisualRow() {
        QFETCH(int, barPosition);
        QFETCH(int, visualRow);
        QFETCH(PickButton, button);
        QFETCH(ByteValues, painted);

        Editor editor = EditorWithPicks(7, 4);
        editor.MoveBar(Grid::Road, barPosition);
        editor.PaintRoadRowAt(visualRow, button);
        COMPARE_IMAGES(editor.road(), WithBytes(NewRoad(), painted));
    }

    // "Ins>" and "<Del" act at the road grid's middle visual row, the sixth of eleven: "Ins>"
    // puts the left pick there (palette row 9, value 45) and moves what was there and above
    // it up a row; "<Del" moves the rows above it down a row and makes row 761 repeat the new
    // row 759. The new road's end rows hold 15 (row 760) and 20 (row 761).
    void insertAndDeleteAtTheMiddleRow_data() {
        QTest::addColumn<int>("marked"); // the first of five marked course rows
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<ByteValues>("changes");

        // Marked rows 8 and 9 are in the start zone, 10 to 12 in the course: 65, 70, 75.
        QTest::newRow("insert at the bottom end: row 5, in the start zone")
            << 8 << 751 << true << ByteValues{};
        QTest::newRow("delete at the bottom end: row 5, in the start zone")
            << 8 << 751 << false << ByteValues{};
        QTest::newRow("insert 5 up: row 10")
            << 8 << 746 << true
            << ByteValues{RowValue(10, 45), RowValue(11, 65), RowValue(12, 70), RowValue(13, 75)};
        QTest::newRow("delete 5 up: row 10")
            << 8 << 746 << false
            << ByteValues{RowValue(10, 70),  RowValue(11, 75),  RowValue(12, 0),
                          RowValue(759, 15), RowValue(760, 20), RowValue(761, 15)};
        // Marked rows 754 to 758: 55, 60, 65, 70, 75.
        QTest::newRow("insert at the top end: row 756")
            << 754 << 0 << true
            << ByteValues{RowValue(756, 45), RowValue(757, 65), RowValue(758, 70),
                          RowValue(759, 75)};
        QTest::newRow("delete at the top end: row 756")
            << 754 << 0 << false
            << ByteValues{RowValue(756, 70), RowValue(757, 75), RowValue(758, 0),
                          RowValue(759, 15), RowValue(760, 20), RowValue(761, 15)};
    }
    void insertAndDeleteAtTheMiddleRow() {
        QFETCH(int, marked);
        QFETCH(int, barPosition);
        QFETCH(bool, insert);
        QFETCH(ByteValues, changes);

        const RoadImage road = MarkedFrom(marked);
        Editor editor = EditorWithPicks(9, 4);
        editor.SetRoad(road);
        editor.MoveBar(Grid::Road, barPosition);
        insert ? editor.InsertRow() : editor.DeleteRow();
        COMPARE_IMAGES(editor.road(), WithBytes(road, changes));
    }

    void textsStripesTimeAndBoostGoToTheirBytes() {
        Editor editor;
        editor.StoreText(TextField::Author, U"night");
        editor.StepStripe(5);
        editor.StoreTime(1, 4, 7);
        editor.ChooseBoostColour(Red);
        editor.ChooseColour(Cyan);

        // The author line in capitals, centred; stripe 5 from yellow (70) to white (71); the
        // time's three digits; the boost red.
        const RoadImage expected =
            WithBytes(WithAuthor(NewRoad(), "      NIGHT      "),
                      {{TextColourAt(5), 71}, {39, 1}, {40, 4}, {41, 7}, {36, int(Red)}});
        COMPARE_IMAGES(editor.road(), expected);
        QCOMPARE(editor.view().SelectedColour, int(Cyan));
    }

    // A load takes the road only when all of it was read; either way the palette is put in
    // its normal form. The view stays as it was.
    void loadTakesAWholeRoadAndNormalisesThePalette() {
        RoadImage file = NewRoad();
        file.PaletteCell(7, 1) = 138; // bit 7 set, bits 3-5 wrong: red, dim
        file.TimeMinutes() = 9;       // kept as read

        Editor editor;
        editor.MoveBar(Grid::Road, 100);
        const ViewState view = editor.view();
        editor.Load(file.bytes());
        // Red dim: 2 in bits 0-2 and again in bits 3-5.
        COMPARE_IMAGES(editor.road(), WithBytes(file, {CellValue(7, 1, 18)}));
        QCOMPARE(editor.view(), view);

        RoadImage odd = editor.road();
        odd.PaletteCell(8, 0) = 71; // bright white, bits 3-5 empty
        editor.SetRoad(odd);
        editor.Load(std::nullopt);
        // White bright: 7 in bits 0-2 and 3-5, and bit 6.
        COMPARE_IMAGES(editor.road(), WithBytes(odd, {CellValue(8, 0, 127)}));
    }

    // A save completes the finish: after road row 11, the last one painted, rows 12 to 761
    // alternate palette rows 3 (15) and 4 (20), and the length is 2.
    void saveCompletesTheFinish() {
        Editor editor;
        editor.MoveBar(Grid::Road, BarMaximum(Grid::Road) - 1);
        editor.PaintRoadRowAt(0, PickButton::Left); // road row 11: palette row 5, value 25
        RoadImage expected = WithBytes(NewRoad(), {RowValue(11, 25), {kRoadLengthAt, 2}});
        for (int row = 12; row <= kLastRoadRow; ++row)
            expected.RoadRow(row) = row % 2 == 0 ? 15 : 20;
        QCOMPARE(editor.CompleteForSave(), 12);
        COMPARE_IMAGES(editor.road(), expected);
    }
};

QTEST_GUILESS_MAIN(EditorTest)
#include "editor_test.moc"
