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

Q_DECLARE_METATYPE(brevalt::Grid)
Q_DECLARE_METATYPE(brevalt::PickButton)
Q_DECLARE_METATYPE(brevalt::PalettePaint)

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
        QTest::addColumn<int>("topRow");    // shown in visual row 0
        QTest::addColumn<int>("bottomRow"); // shown in the grid's last visual row
        QTest::addColumn<int>("keptPosition");

        QTest::newRow("palette at the bottom end") << Grid::Palette << 38 << 5 << 0 << 38;
        QTest::newRow("palette one step up") << Grid::Palette << 37 << 6 << 1 << 37;
        QTest::newRow("palette at the top end") << Grid::Palette << 0 << 43 << 38 << 0;
        QTest::newRow("pick at the bottom end") << Grid::Pick << 33 << 10 << 0 << 33;
        QTest::newRow("pick at the top end") << Grid::Pick << 0 << 43 << 33 << 0;
        QTest::newRow("road at the bottom end") << Grid::Road << 751 << 10 << 0 << 751;
        QTest::newRow("road 5 up") << Grid::Road << 746 << 15 << 5 << 746;
        QTest::newRow("road at the top end") << Grid::Road << 0 << kLastRoadRow << 751 << 0;
        QTest::newRow("road beyond its top end stops there")
            << Grid::Road << -3 << kLastRoadRow << 751 << 0;
        QTest::newRow("road beyond its bottom end stops there")
            << Grid::Road << 900 << 10 << 0 << 751;
        QTest::newRow("palette beyond its bottom end") << Grid::Palette << 39 << 5 << 0 << 38;
    }
    void barPositionsAndTheRowsTheyShow() {
        QFETCH(Grid, bar);
        QFETCH(int, position);
        QFETCH(int, topRow);
        QFETCH(int, bottomRow);
        QFETCH(int, keptPosition);

        Editor editor;
        editor.MoveBar(bar, position);
        QCOMPARE(editor.BarPosition(bar), keptPosition);
        const auto rowAt = [&](int visualRow) {
            switch (bar) {
            case Grid::Palette:
                return editor.PaletteRowAt(visualRow);
            case Grid::Pick:
                return editor.PickRowAt(visualRow);
            case Grid::Road:
                return editor.RoadRowAt(visualRow);
            }
            return -1;
        };
        const int lastVisualRow = bar == Grid::Palette ? kPaletteGridRows - 1 : kPickGridRows - 1;
        QCOMPARE(rowAt(0), topRow);
        QCOMPARE(rowAt(lastVisualRow), bottomRow);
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
        QCOMPARE(editor.PaintPaletteCellAt(column, visualRow), PalettePaint::Painted);

        RoadImage expected = before;
        if (KindOfPaletteRow(paintedRow) == PaletteRowKind::Free)
            expected.PaletteCell(paintedRow, column) = EncodeCell(White, false);
        COMPARE_IMAGES(editor.road(), expected);
    }

    // A click on the empty row does nothing at all, and says so; a paint that its rule
    // refuses says so too, and the window refreshes as after any other click.
    void paletteClicksThatChangeNothing_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<PalettePaint>("answer");

        QTest::newRow("the empty row") << int(White) << 2 << 5 << PalettePaint::EmptyRow;
        QTest::newRow("black on the start pair") << int(Black) << 0 << 4 << PalettePaint::Refused;
        QTest::newRow("the other set's colour on the checker pair")
            << int(Blue) << 0 << 2 << PalettePaint::Refused;
    }
    void paletteClicksThatChangeNothing() {
        QFETCH(int, colour);
        QFETCH(int, column);
        QFETCH(int, visualRow);
        QFETCH(PalettePaint, answer);

        Editor editor;
        editor.ChooseColour(colour);
        QCOMPARE(editor.PaintPaletteCellAt(column, visualRow), answer);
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
        editor.MoveBar(Grid::Pick, barPosition);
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

        const int bottom = BarMaximum(Grid::Road);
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
        editor.MoveBar(Grid::Road, barPosition);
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

        const int bottom = BarMaximum(Grid::Road);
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
        editor.MoveBar(Grid::Road, barPosition);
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
        editor.MoveBar(Grid::Road, 100);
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
        editor.MoveBar(Grid::Road, BarMaximum(Grid::Road) - 1);
        editor.PaintRoadRowAt(0, PickButton::Left); // road row 11
        RoadImage expected = editor.road();
        const int finishRow = CompleteFinish(expected);
        QCOMPARE(editor.CompleteForSave(), finishRow);
        QCOMPARE(finishRow, 12);
        COMPARE_IMAGES(editor.road(), expected);
    }
};

QTEST_GUILESS_MAIN(EditorTest)
#include "editor_test.moc"
