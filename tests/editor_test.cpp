// The editor without its window: what each user action means for the road and the view. The
// rules themselves have their own tests; these check the glue between an action and its
// rule: which row a visual row shows at the bar's position, which pick a button paints with,
// where the middle row is, and what a load and a save do to the road.

#include "editor.h"
#include "finish.h"
#include "image_support.h"
#include "new_road.h"
#include "palette_rules.h"
#include "road_rules.h"
#include "text_rules.h"

#include <QTest>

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

Editor EditorOn(const RoadImage& road) {
    Editor editor;
    editor.SetRoad(road);
    return editor;
}

} // namespace

Q_DECLARE_METATYPE(brevalt::Bar)
Q_DECLARE_METATYPE(brevalt::PickButton)

class EditorTest : public QObject {
    Q_OBJECT

  private slots:
    void startsOnTheNewRoadWithEveryBarAtItsBottomEnd() {
        const Editor editor;
        COMPARE_IMAGES(editor.road(), NewRoad());
        QCOMPARE(editor.view(), ViewState{});
        for (Bar bar : {Bar::Palette, Bar::Pick, Bar::Road})
            QCOMPARE(editor.BarPosition(bar), BarMaximum(bar));
    }

    // A bar's position and the lowest row its grid shows run opposite ways.
    void barPositionsAndTheRowsTheyShow_data() {
        QTest::addColumn<Bar>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("topRow");    // shown in visual row 0
        QTest::addColumn<int>("bottomRow"); // shown in the grid's last visual row
        QTest::addColumn<int>("keptPosition");

        QTest::newRow("palette at the bottom end") << Bar::Palette << 38 << 5 << 0 << 38;
        QTest::newRow("palette one step up") << Bar::Palette << 37 << 6 << 1 << 37;
        QTest::newRow("palette at the top end") << Bar::Palette << 0 << 43 << 38 << 0;
        QTest::newRow("pick at the bottom end") << Bar::Pick << 33 << 10 << 0 << 33;
        QTest::newRow("pick at the top end") << Bar::Pick << 0 << 43 << 33 << 0;
        QTest::newRow("road at the bottom end") << Bar::Road << 751 << 10 << 0 << 751;
        QTest::newRow("road 5 up") << Bar::Road << 746 << 15 << 5 << 746;
        QTest::newRow("road at the top end") << Bar::Road << 0 << kLastRoadRow << 751 << 0;
        QTest::newRow("road beyond its top end stops there")
            << Bar::Road << -3 << kLastRoadRow << 751 << 0;
        QTest::newRow("road beyond its bottom end stops there")
            << Bar::Road << 900 << 10 << 0 << 751;
        QTest::newRow("palette beyond its bottom end") << Bar::Palette << 39 << 5 << 0 << 38;
    }
    void barPositionsAndTheRowsTheyShow() {
        QFETCH(Bar, bar);
        QFETCH(int, position);
        QFETCH(int, topRow);
        QFETCH(int, bottomRow);
        QFETCH(int, keptPosition);

        Editor editor;
        editor.MoveBar(bar, position);
        QCOMPARE(editor.BarPosition(bar), keptPosition);
        const auto rowAt = [&](int visualRow) {
            switch (bar) {
            case Bar::Palette:
                return editor.PaletteRowAt(visualRow);
            case Bar::Pick:
                return editor.PickRowAt(visualRow);
            case Bar::Road:
                return editor.RoadRowAt(visualRow);
            }
            return -1;
        };
        const int lastVisualRow = bar == Bar::Palette ? kPaletteGridRows - 1 : kPickGridRows - 1;
        QCOMPARE(rowAt(0), topRow);
        QCOMPARE(rowAt(lastVisualRow), bottomRow);
        // A bar moves its own grid only.
        for (Bar other : {Bar::Palette, Bar::Pick, Bar::Road})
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
        editor.MoveBar(Bar::Palette, barPosition);
        editor.ChooseColour(White);
        QVERIFY(editor.PaintPaletteCellAt(column, visualRow));

        RoadImage expected = before;
        if (KindOfPaletteRow(paintedRow) == PaletteRowKind::Free)
            expected.PaletteCell(paintedRow, column) = EncodeCell(White, false);
        COMPARE_IMAGES(editor.road(), expected);
    }

    // A click on the empty row does nothing at all, and says so; a paint that its rule
    // refuses is a click like any other.
    void paletteClicksThatChangeNothing_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<bool>("answered");

        QTest::newRow("the empty row") << int(White) << 2 << 5 << false;
        QTest::newRow("black on the start pair") << int(Black) << 0 << 4 << true;
        QTest::newRow("the other set's colour on the checker pair") << int(Blue) << 0 << 2 << true;
    }
    void paletteClicksThatChangeNothing() {
        QFETCH(int, colour);
        QFETCH(int, column);
        QFETCH(int, visualRow);
        QFETCH(bool, answered);

        Editor editor;
        editor.ChooseColour(colour);
        QCOMPARE(editor.PaintPaletteCellAt(column, visualRow), answered);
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
        editor.MoveBar(Bar::Palette, barPosition);
        QCOMPARE(editor.SwitchBrightAt(visualRow), switchedRow >= 0);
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
        editor.MoveBar(Bar::Pick, barPosition);
        editor.PickAt(visualRow, button);
        QCOMPARE(editor.view().LeftPick, left);
        QCOMPARE(editor.view().RightPick, right);
        COMPARE_IMAGES(editor.road(), NewRoad());
    }

    // A press on the road grid paints the row its visual row shows with the button's pick.
    void roadRowAtAVisualRow_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<int>("paintedRow"); // -1: nothing painted

        const int bottom = BarMaximum(Bar::Road);
        QTest::newRow("left, bottom end, top row")
            << bottom << 0 << PickButton::Left << kFirstCourseRow;
        QTest::newRow("right, bottom end, top row")
            << bottom << 0 << PickButton::Right << kFirstCourseRow;
        QTest::newRow("middle paints nothing") << bottom << 0 << PickButton::Middle << -1;
        QTest::newRow("the start zone below") << bottom << 1 << PickButton::Left << -1;
        QTest::newRow("left, 20 up, bottom row") << bottom - 20 << 10 << PickButton::Left << 20;
        QTest::newRow("top end, the end rows") << 0 << 1 << PickButton::Left << -1;
        QTest::newRow("top end, the last course row")
            << 0 << 2 << PickButton::Right << kLastCourseRow;
    }
    void roadRowAtAVisualRow() {
        QFETCH(int, barPosition);
        QFETCH(int, visualRow);
        QFETCH(PickButton, button);
        QFETCH(int, paintedRow);

        Editor editor;
        editor.PickAt(3, PickButton::Left);  // palette row 7
        editor.PickAt(6, PickButton::Right); // palette row 4
        editor.MoveBar(Bar::Road, barPosition);
        editor.PaintRoadRowAt(visualRow, button);

        RoadImage expected = NewRoad();
        if (paintedRow >= 0)
            expected.RoadRow(paintedRow) = RowOffsetOf(button == PickButton::Left ? 7 : 4);
        COMPARE_IMAGES(editor.road(), expected);
    }

    // "Ins>" and "<Del" act at the road grid's middle visual row.
    void insertAndDeleteAtTheMiddleRow_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("middleRow"); // -1: in the start zone, nothing changes

        const int bottom = BarMaximum(Bar::Road);
        QTest::newRow("insert at the bottom end") << bottom << true << -1;
        QTest::newRow("delete at the bottom end") << bottom << false << -1;
        QTest::newRow("insert 5 up") << bottom - 5 << true << 10;
        QTest::newRow("delete 5 up") << bottom - 5 << false << 10;
        QTest::newRow("insert at the top end") << 0 << true << 756;
        QTest::newRow("delete at the top end") << 0 << false << 756;
    }
    void insertAndDeleteAtTheMiddleRow() {
        QFETCH(int, barPosition);
        QFETCH(bool, insert);
        QFETCH(int, middleRow);

        RoadImage road = NewRoad();
        for (int i = kFirstCourseRow; i <= kLastCourseRow; ++i)
            road.RoadRow(i) = RowOffsetOf(kFirstFreePaletteRow + i % 30);
        Editor editor = EditorOn(road);
        editor.MoveBar(Bar::Road, barPosition);
        insert ? editor.InsertRow() : editor.DeleteRow();

        RoadImage expected = road;
        if (middleRow >= 0) {
            if (insert)
                InsertRoadRow(expected, editor.view(), middleRow);
            else
                DeleteRoadRow(expected, middleRow);
        }
        COMPARE_IMAGES(editor.road(), expected);
    }

    void textsStripesTimeAndBoostGoToTheirBytes() {
        Editor editor;
        editor.StoreText(TextField::Author, U"night");
        editor.StepStripe(5);
        editor.StoreTime(1, 4, 7);
        editor.ChooseBoostColour(Red);
        editor.ChooseColour(Cyan);

        RoadImage expected = NewRoad();
        StoreFieldText(expected, TextField::Author, U"night");
        StepStripeColour(expected, 5);
        StoreTime(expected, 1, 4, 7);
        expected.BoostColour() = Red;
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
        editor.MoveBar(Bar::Road, 100);
        const ViewState view = editor.view();
        editor.Load(file.bytes());
        RoadImage expected = file;
        expected.PaletteCell(7, 1) = EncodeCell(Red, false);
        COMPARE_IMAGES(editor.road(), expected);
        QCOMPARE(editor.view(), view);

        RoadImage odd = editor.road();
        odd.PaletteCell(8, 0) = 71; // bright white, bits 3-5 empty
        editor.SetRoad(odd);
        editor.Load(std::nullopt);
        RoadImage normal = odd;
        normal.PaletteCell(8, 0) = EncodeCell(White, true);
        COMPARE_IMAGES(editor.road(), normal);
    }

    void saveCompletesTheFinish() {
        Editor editor;
        editor.MoveBar(Bar::Road, BarMaximum(Bar::Road) - 1);
        editor.PaintRoadRowAt(0, PickButton::Left); // road row 11
        RoadImage expected = editor.road();
        const int finishRow = CompleteFinish(expected);
        QCOMPARE(editor.CompleteForSave(), finishRow);
        QCOMPARE(finishRow, 12);
        COMPARE_IMAGES(editor.road(), expected);
    }

    // A road stroke: the press paints its row, then each step paints the next row toward the
    // pointer's, by the rule of a press, until the stroke has caught up.
    void roadStrokes_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<QList<int>>("visualRows"); // the press, then each move
        QTest::addColumn<int>("steps");             // the steps the moves take
        QTest::addColumn<QList<int>>("painted");    // road rows, first and last of each run

        const int bottom = BarMaximum(Bar::Road);
        QTest::newRow("slow, one row a move")
            << bottom - 20 << PickButton::Left << QList<int>{5, 4, 3} << 2 << QList<int>{25, 27};
        QTest::newRow("fast, one jump over the grid")
            << bottom - 20 << PickButton::Right << QList<int>{10, 0} << 10 << QList<int>{20, 30};
        QTest::newRow("down and back up")
            << bottom - 20 << PickButton::Left << QList<int>{5, 8, 6} << 5 << QList<int>{22, 25};
        QTest::newRow("over the start zone, which stays")
            << bottom << PickButton::Left << QList<int>{0, 10} << 10 << QList<int>{10, 10};
        QTest::newRow("into the end rows, which stay")
            << 0 << PickButton::Right << QList<int>{4, 0} << 4 << QList<int>{757, kLastCourseRow};
        QTest::newRow("the middle button starts none")
            << bottom - 20 << PickButton::Middle << QList<int>{5, 0} << 0 << QList<int>{};
    }
    void roadStrokes() {
        QFETCH(int, barPosition);
        QFETCH(PickButton, button);
        QFETCH(QList<int>, visualRows);
        QFETCH(int, steps);
        QFETCH(QList<int>, painted);

        Editor editor;
        editor.PickAt(3, PickButton::Left);  // palette row 7
        editor.PickAt(6, PickButton::Right); // palette row 4
        editor.MoveBar(Bar::Road, barPosition);
        editor.BeginRoadStroke(visualRows[0], button);
        int taken = 0;
        for (int i = 1; i < visualRows.size(); ++i)
            while (editor.ContinueRoadStroke(visualRows[i]))
                ++taken;
        editor.EndStroke();
        QCOMPARE(taken, steps);
        QVERIFY(!editor.ContinueRoadStroke(visualRows[0]));

        RoadImage expected = NewRoad();
        const Byte pick = RowOffsetOf(button == PickButton::Left ? 7 : 4);
        for (int i = 0; i + 1 < painted.size(); i += 2)
            for (int row = painted[i]; row <= painted[i + 1]; ++row)
                expected.RoadRow(row) = pick;
        COMPARE_IMAGES(editor.road(), expected);
    }

    // The grid scrolling under a held pointer brings new rows under it: the stroke paints on
    // to them, and back again, without a gap.
    void aRoadStrokeFollowsTheGridAsItScrolls() {
        Editor editor;
        const int bottom = BarMaximum(Bar::Road);
        editor.MoveBar(Bar::Road, bottom - 40);
        editor.BeginRoadStroke(0, PickButton::Left); // road row 50
        editor.MoveBar(Bar::Road, bottom - 45);      // row 55 in visual row 0
        int steps = 0;
        while (editor.ContinueRoadStroke(0))
            ++steps;
        QCOMPARE(steps, 5);
        editor.MoveBar(Bar::Road, bottom - 43); // row 53 in visual row 0
        while (editor.ContinueRoadStroke(0))
            ++steps;
        QCOMPARE(steps, 7);
        RoadImage expected = NewRoad();
        for (int row = 50; row <= 55; ++row)
            expected.RoadRow(row) = RowOffsetOf(5);
        COMPARE_IMAGES(editor.road(), expected);
    }

    void pickStrokes() {
        Editor editor;
        editor.BeginPickStroke(10, PickButton::Right); // the empty row
        QCOMPARE(editor.view().RightPick, 0);
        QVERIFY(!editor.ContinuePickStroke(10));
        QVERIFY(editor.ContinuePickStroke(3)); // palette row 7
        QCOMPARE(editor.view().RightPick, 7);
        QVERIFY(editor.ContinuePickStroke(9)); // the start pair: no pick, but a step
        QCOMPARE(editor.view().RightPick, 7);
        editor.MoveBar(Bar::Pick, 0); // rows 33-43
        QVERIFY(editor.ContinuePickStroke(9));
        QCOMPARE(editor.view().RightPick, 34);
        QCOMPARE(editor.view().LeftPick, 5);
        editor.EndStroke();
        QVERIFY(!editor.ContinuePickStroke(0));
        QCOMPARE(editor.view().RightPick, 34);
    }

    // A palette stroke: nothing at the press; once another cell is entered, the first cell
    // and then each cell on the way, one step each, by the rule of its row.
    void paletteStrokes_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QList<int>>("cells");  // column, visual row of the press, then moves
        QTest::addColumn<QList<bool>>("steps"); // each step: whether it painted
        QTest::addColumn<ByteValues>("changed");

        // The bar one step up: visual rows 0-5 show palette rows 6 down to 1.
        QTest::newRow("down a column over the start pair")
            << int(Red) << QList<int>{2, 3, 2, 5}
            << QList<bool>{true, true, true}
            // The odd checker set (row 3 cell 2 is in it), then the start pair's middle.
            << ByteValues{
                   {PaletteCellAt(3, 0), 82}, {PaletteCellAt(3, 2), 82}, {PaletteCellAt(3, 4), 82},
                   {PaletteCellAt(4, 1), 82}, {PaletteCellAt(4, 3), 82}, {PaletteCellAt(2, 2), 18},
                   {PaletteCellAt(1, 1), 82}, {PaletteCellAt(1, 2), 82}, {PaletteCellAt(1, 3), 82},
                   {PaletteCellAt(2, 1), 18}, {PaletteCellAt(2, 3), 18}};
        QTest::newRow("along a free row, one cell a step")
            << int(Green) << QList<int>{0, 0, 4, 0} << QList<bool>{true, true, true, true, true}
            << ByteValues{{PaletteCellAt(6, 0), 36},
                          {PaletteCellAt(6, 1), 36},
                          {PaletteCellAt(6, 2), 36},
                          {PaletteCellAt(6, 3), 36},
                          {PaletteCellAt(6, 4), 36}};
        QTest::newRow("a diagonal steps through cells that share a side")
            << int(Cyan) << QList<int>{0, 0, 1, 1} << QList<bool>{true, true, true}
            << ByteValues{
                   {PaletteCellAt(6, 0), 45}, {PaletteCellAt(6, 1), 45}, {PaletteCellAt(5, 1), 45}};
    }
    void paletteStrokes() {
        QFETCH(int, colour);
        QFETCH(QList<int>, cells);
        QFETCH(QList<bool>, steps);
        QFETCH(ByteValues, changed);

        Editor editor;
        editor.MoveBar(Bar::Palette, BarMaximum(Bar::Palette) - 1);
        editor.ChooseColour(colour);
        editor.BeginPaletteStroke(cells[0], cells[1]);
        COMPARE_IMAGES(editor.road(), NewRoad());
        QList<bool> taken;
        for (int i = 2; i + 1 < cells.size(); i += 2)
            while (const std::optional<bool> painted =
                       editor.ContinuePaletteStroke(cells[i], cells[i + 1]))
                taken << *painted;
        QCOMPARE(taken, steps);
        QVERIFY(!editor.EndPaletteStroke(false));
        COMPARE_IMAGES(editor.road(), WithBytes(NewRoad(), changed));
    }

    void aPaletteStrokeOverTheEmptyRowLeavesItAndAsksNoRefresh() {
        Editor editor; // visual rows 0-5 show palette rows 5 down to 0
        editor.ChooseColour(Yellow);
        editor.BeginPaletteStroke(4, 4);                                          // palette row 1
        QCOMPARE(editor.ContinuePaletteStroke(4, 5), std::optional<bool>(true));  // row 1 edges
        QCOMPARE(editor.ContinuePaletteStroke(4, 5), std::optional<bool>(false)); // empty row
        QCOMPARE(editor.ContinuePaletteStroke(4, 5), std::nullopt);
        editor.EndPaletteStroke(false);
        // Yellow is the start pair's middle colour: row 1's edges refuse it.
        COMPARE_IMAGES(editor.road(), NewRoad());
    }

    // A press and release on one cell is a click, however the pointer wandered meanwhile,
    // unless it entered another cell.
    void aPaletteClickIsAStrokeThatNeverLeftItsCell_data() {
        QTest::addColumn<bool>("offTheGridAndBack");
        QTest::addColumn<bool>("releasedOnIt");
        QTest::addColumn<bool>("painted");
        QTest::newRow("released on it") << false << true << true;
        QTest::newRow("released off it") << false << false << false;
        QTest::newRow("off the grid and back, released on it") << true << true << true;
    }
    void aPaletteClickIsAStrokeThatNeverLeftItsCell() {
        QFETCH(bool, offTheGridAndBack);
        QFETCH(bool, releasedOnIt);
        QFETCH(bool, painted);

        Editor editor;
        editor.ChooseColour(Magenta);
        editor.BeginPaletteStroke(3, 0); // palette row 5
        QCOMPARE(editor.ContinuePaletteStroke(3, 0), std::nullopt);
        if (offTheGridAndBack) {
            editor.LosePaletteStroke();
            QCOMPARE(editor.ContinuePaletteStroke(3, 0), std::nullopt);
        }
        QCOMPARE(editor.EndPaletteStroke(releasedOnIt), painted);
        RoadImage expected = NewRoad();
        if (painted)
            expected.PaletteCell(5, 3) = EncodeCell(Magenta, false);
        COMPARE_IMAGES(editor.road(), expected);
    }

    void aPaletteStrokeBackOnItsFirstCellIsNoClick() {
        Editor editor;
        editor.ChooseColour(Blue);
        editor.BeginPaletteStroke(0, 0);
        while (editor.ContinuePaletteStroke(1, 0))
            ;
        while (editor.ContinuePaletteStroke(0, 0))
            ;
        const RoadImage stroked = editor.road();
        QVERIFY(!editor.EndPaletteStroke(true));
        COMPARE_IMAGES(editor.road(), stroked);
        QCOMPARE(int(stroked.PaletteCell(5, 0)), int(EncodeCell(Blue, false)));
        QCOMPARE(int(stroked.PaletteCell(5, 1)), int(EncodeCell(Blue, false)));
    }

    // Leaving the grid breaks the line: the cell the pointer comes back to is painted alone.
    void aPaletteStrokeOffTheGridIsNotJoinedUp() {
        Editor editor;
        editor.MoveBar(Bar::Palette, 30); // palette rows 13 down to 8
        editor.ChooseColour(White);
        editor.BeginPaletteStroke(0, 0);
        while (editor.ContinuePaletteStroke(0, 1))
            ;
        editor.LosePaletteStroke();
        QCOMPARE(editor.ContinuePaletteStroke(4, 5), std::optional<bool>(true));
        QCOMPARE(editor.ContinuePaletteStroke(4, 5), std::nullopt);
        editor.EndPaletteStroke(false);
        RoadImage expected = NewRoad();
        for (auto [row, column] : {std::pair{13, 0}, {12, 0}, {8, 4}})
            expected.PaletteCell(row, column) = EncodeCell(White, false);
        COMPARE_IMAGES(editor.road(), expected);
    }
};

QTEST_GUILESS_MAIN(EditorTest)
#include "editor_test.moc"
