// Strokes in the editor, without a window: a press, the pointer's places while the button is
// held, the scroll-on steps and the release, each at a time the test chooses. Places are the
// grids' own (grid.h); the window's mapping from its pixels to them has its own test.

#include "cell_walk.h"
#include "editor.h"
#include "editor_support.h"
#include "image_support.h"
#include "new_road.h"
#include "palette_rules.h"
#include "road_rules.h"
#include "stroke_support.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// `distance` units above the road grid's top edge (below its bottom edge when negative).
GridPoint PastTheRoadGrid(int distance) {
    const int x = GridWidth(Grid::Road) / 2;
    return distance > 0 ? GridPoint{x, -distance}
                        : GridPoint{x, GridHeight(Grid::Road) - 1 - distance};
}

// A palette cell by its palette row and column.
struct PaletteCell {
    int row = 0;
    int column = 0;
};

// Palette rows 10-15 in the palette grid, visual row 0 showing row 15, all free rows.
constexpr int kPaletteBarAtRows10To15 = BarMaximum(Grid::Palette) - 10;

int VisualRowOfPaletteRow(int row) {
    return 15 - row;
}

GridPoint PaletteCentre(int row, int column) {
    return CellCentre(Grid::Palette, column, VisualRowOfPaletteRow(row));
}

} // namespace

Q_DECLARE_METATYPE(brevalt::PickButton)
Q_DECLARE_METATYPE(brevalt::GridPoint)

class EditorStrokeTest : public QObject {
    Q_OBJECT

  private slots:
    // The line from one place to another enters the cells it crosses, each sharing a side
    // with the one before; through a corner exactly, it goes along x first.
    void cellsCrossed_data() {
        QTest::addColumn<int>("fromX");
        QTest::addColumn<int>("fromY");
        QTest::addColumn<int>("toX");
        QTest::addColumn<int>("toY");
        QTest::addColumn<QList<int>>("cells"); // x, y of each cell entered

        // Cells of 10 units; centres at 5.
        QTest::newRow("within a cell") << 1 << 1 << 8 << 9 << QList<int>{};
        QTest::newRow("along x") << 5 << 5 << 35 << 5 << QList<int>{1, 0, 2, 0, 3, 0};
        QTest::newRow("back along y") << 5 << 25 << 5 << -5 << QList<int>{0, 1, 0, 0, 0, -1};
        QTest::newRow("two across, one down") << 5 << 5 << 25 << 15 << QList<int>{1, 0, 1, 1, 2, 1};
        QTest::newRow("through a corner exactly: x first")
            << 5 << 5 << 15 << 15 << QList<int>{1, 0, 1, 1};
        QTest::newRow("through a corner exactly, backwards: x first")
            << 15 << 15 << 5 << 5 << QList<int>{0, 1, 0, 0};
        QTest::newRow("through two corners")
            << 5 << 5 << 25 << 25 << QList<int>{1, 0, 1, 1, 2, 1, 2, 2};
        QTest::newRow("steep, just off a corner: y first")
            << 5 << 5 << 14 << 15 << QList<int>{0, 1, 1, 1};
        QTest::newRow("shallow, just off a corner: x first")
            << 5 << 5 << 15 << 14 << QList<int>{1, 0, 1, 1};
        QTest::newRow("from below zero") << -1 << 3 << 0 << 3 << QList<int>{0, 0};
    }
    void cellsCrossed() {
        QFETCH(int, fromX);
        QFETCH(int, fromY);
        QFETCH(int, toX);
        QFETCH(int, toY);
        QFETCH(QList<int>, cells);

        QList<int> crossed;
        for (const LatticeCell cell : CellsCrossed({fromX, fromY}, {toX, toY}, 10))
            crossed << cell.x << cell.y;
        QCOMPARE(crossed, cells);
    }

    // A road stroke: the press paints its row; then every row the pointer comes to, and
    // every row between, with the same pick, however far the pointer jumped.
    void roadStrokes_data() {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<QList<int>>("visualRows"); // the press, then each move
        QTest::addColumn<int>("first");             // the road rows painted
        QTest::addColumn<int>("last");

        const int bottom = BarMaximum(Grid::Road);
        QTest::newRow("slow, one row a move")
            << bottom - 20 << PickButton::Left << QList<int>{5, 4, 3} << 25 << 27;
        QTest::newRow("fast, one jump over the grid")
            << bottom - 20 << PickButton::Right << QList<int>{10, 0} << 20 << 30;
        QTest::newRow("slow over the grid")
            << bottom - 20 << PickButton::Right << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}
            << 20 << 30;
        QTest::newRow("down and back up")
            << bottom - 20 << PickButton::Left << QList<int>{5, 8, 6} << 22 << 25;
        QTest::newRow("over the start zone, which stays")
            << bottom << PickButton::Left << QList<int>{0, 10} << 10 << 10;
        QTest::newRow("into the end rows, which stay")
            << 0 << PickButton::Right << QList<int>{4, 0} << 757 << kLastCourseRow;
        QTest::newRow("the middle button paints nothing and starts nothing")
            << bottom - 20 << PickButton::Middle << QList<int>{5, 0} << 0 << -1;
    }
    void roadStrokes() {
        QFETCH(int, barPosition);
        QFETCH(PickButton, button);
        QFETCH(QList<int>, visualRows);
        QFETCH(int, first);
        QFETCH(int, last);

        Editor editor = EditorWithPicks(7, 4);
        editor.MoveBar(Grid::Road, barPosition);
        editor.Press(Grid::Road, RoadRow(visualRows[0]), button, At(0));
        QCOMPARE(editor.StrokeButton().has_value(), button != PickButton::Middle);
        for (int i = 1; i < visualRows.size(); ++i)
            editor.MovePointer(RoadRow(visualRows[i]), At(i));
        editor.Release(button, RoadRow(visualRows.back()), At(100));
        QVERIFY(!editor.StrokeButton());
        COMPARE_IMAGES(editor.road(), PaintedRoad(first, last, button == PickButton::Left ? 7 : 4));
        QCOMPARE(editor.BarPosition(Grid::Road), barPosition);

        // After the release the pointer paints nothing, wherever the grid and the pointer go.
        const RoadImage released = editor.road();
        editor.MoveBar(Grid::Road, barPosition < 100 ? barPosition + 100 : barPosition - 100);
        editor.MovePointer(RoadRow(visualRows[0]), At(200));
        COMPARE_IMAGES(editor.road(), released);
    }

    // Only the column of the road grid's cells differs; the stroke follows the height.
    void aRoadStrokeFollowsThePointersHeightAnywhereAcross() {
        Editor editor;
        editor.MoveBar(Grid::Road, BarMaximum(Grid::Road) - 100);
        editor.Press(Grid::Road, CellCentre(Grid::Road, 0, 8), PickButton::Left, At(0));
        editor.MovePointer({-300, CellCentre(Grid::Road, 0, 6).y}, At(1));
        editor.MovePointer({900, CellCentre(Grid::Road, 0, 4).y}, At(2));
        editor.Release(PickButton::Left, {900, CellCentre(Grid::Road, 0, 4).y}, At(3));
        COMPARE_IMAGES(editor.road(), PaintedRoad(102, 106, 5));
    }

    // The grid scrolling under a held pointer brings new rows under it: the stroke paints on
    // to them, and back again, without a gap.
    void aRoadStrokeFollowsTheGridAsItScrolls() {
        Editor editor;
        const int bottom = BarMaximum(Grid::Road);
        editor.MoveBar(Grid::Road, bottom - 40);
        editor.Press(Grid::Road, RoadRow(0), PickButton::Left, At(0)); // road row 50
        editor.MoveBar(Grid::Road, bottom - 45);                       // row 55 under the pointer
        COMPARE_IMAGES(editor.road(), PaintedRoad(50, 55, 5));
        editor.MoveBar(Grid::Road, bottom - 43);
        editor.Release(PickButton::Left, RoadRow(0), At(1));
        editor.MoveBar(Grid::Road, bottom - 60);
        COMPARE_IMAGES(editor.road(), PaintedRoad(50, 55, 5));
    }

    // A press while a stroke is on, and the release of another button, are not the stroke's.
    void aSecondButtonIsIgnored() {
        Editor editor = EditorWithPicks(5, 9);
        editor.MoveBar(Grid::Road, BarMaximum(Grid::Road) - 30);
        editor.Press(Grid::Road, RoadRow(5), PickButton::Left, At(0)); // road row 35
        editor.Press(Grid::Road, RoadRow(2), PickButton::Right, At(1));
        editor.Press(Grid::Pick, CellCentre(Grid::Pick, 0, 0), PickButton::Right, At(1));
        editor.Release(PickButton::Right, RoadRow(2), At(2));
        QCOMPARE(editor.StrokeButton(), std::optional(PickButton::Left));
        COMPARE_IMAGES(editor.road(), PaintedRoad(35, 35, 5));
        editor.MovePointer(RoadRow(4), At(3));
        editor.Release(PickButton::Left, RoadRow(4), At(4));
        COMPARE_IMAGES(editor.road(), PaintedRoad(35, 36, 5));
        QCOMPARE(editor.view().RightPick, 9);
    }

    // Past the grid's top edge the road scrolls on toward the end, past the bottom edge
    // toward the start: one row each time a row is due at the speed the distance past the
    // edge sets, from 15 rows a second just past it to 100 rows a second 100 units past it,
    // and every row that comes under the pointer is painted.
    void scrollingOnGoesAtTheSpeedOfTheDistance_data() {
        QTest::addColumn<int>("pastTop"); // units past the top edge, or the bottom when < 0
        QTest::addColumn<int>("ms");      // how long it is held there
        QTest::addColumn<int>("rows");    // the rows scrolled on

        QTest::newRow("just past the top, a second") << 1 << 1000 << 15;
        QTest::newRow("just past the bottom, a second") << -1 << 1000 << 15;
        QTest::newRow("20 past the top, a second") << 20 << 1000 << 32;
        QTest::newRow("50 past the top, a second") << 50 << 1000 << 57;
        QTest::newRow("50 past the bottom, a second") << -50 << 1000 << 57;
        QTest::newRow("100 past the top, a second") << 100 << 1000 << 100;
        QTest::newRow("300 past the top, no faster") << 300 << 1000 << 100;
        QTest::newRow("100 past the top, 9 ms: no row yet") << 100 << 9 << 0;
        QTest::newRow("100 past the top, 10 ms: one row") << 100 << 10 << 1;
        QTest::newRow("just past the top, 63 ms: no row yet") << 1 << 63 << 0;
        QTest::newRow("just past the top, 64 ms: one row") << 1 << 64 << 1;
    }
    void scrollingOnGoesAtTheSpeedOfTheDistance() {
        QFETCH(int, pastTop);
        QFETCH(int, ms);
        QFETCH(int, rows);

        Editor editor;
        const int startOffset = 300;
        editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, startOffset));
        const int pressedRow = startOffset + 5;
        editor.Press(Grid::Road, RoadRow(5), PickButton::Left, At(1000));
        editor.MovePointer(PastTheRoadGrid(pastTop), At(1000));
        QVERIFY(editor.ScrollingOn());
        editor.ScrollOn(At(1000 + ms));
        const int direction = pastTop > 0 ? 1 : -1;
        QCOMPARE(editor.view().RoadOffset, startOffset + direction * rows);
        // From the pressed row to the edge row under the pointer, without a gap.
        const int edgeRow = editor.view().RoadOffset + (pastTop > 0 ? kRoadGridRows - 1 : 0);
        COMPARE_IMAGES(editor.road(), PaintedRoad(std::min(pressedRow, edgeRow),
                                                  std::max(pressedRow, edgeRow), 5));
    }

    // The rows scrolled on are a function of the time held and the distance alone: ticks
    // late, early or many make no difference, and a move changes the speed from its time on.
    void scrollingOnDependsOnlyOnTimeAndDistance_data() {
        QTest::addColumn<QList<int>>("ticks"); // the times, in ms after going past the edge
        QTest::newRow("one tick") << QList<int>{2000};
        QTest::newRow("a tick every 10 ms") << [] {
            QList<int> ticks;
            for (int t = 10; t <= 2000; t += 10)
                ticks << t;
            return ticks;
        }();
        QTest::newRow("irregular ticks") << QList<int>{1, 7, 333, 334, 1250, 1999, 2000};
    }
    void scrollingOnDependsOnlyOnTimeAndDistance() {
        QFETCH(QList<int>, ticks);

        Editor editor;
        editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, 100));
        editor.Press(Grid::Road, RoadRow(5), PickButton::Right, At(0));
        editor.MovePointer(PastTheRoadGrid(40), At(0));
        bool movedCloser = false;
        for (int t : ticks) {
            // A second in, the pointer goes further past the edge.
            if (!movedCloser && t >= 1000) {
                editor.MovePointer(PastTheRoadGrid(100), At(1000));
                movedCloser = true;
            }
            editor.ScrollOn(At(t));
        }
        // 49 rows a second for a second, then 100.
        QCOMPARE(editor.view().RoadOffset, 100 + 49 + 100);
    }

    // Scrolling on stops exactly at either end of the road, the last row there painted and
    // the end rows and the start zone left as they are.
    void scrollingOnStopsAtTheEndsOfTheRoad_data() {
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("pastTop");
        QTest::addColumn<int>("endOffset");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("up to the far end") << 700 << 100 << kRoadOffsetMax << 705 << kLastCourseRow;
        QTest::newRow("down to the start") << 60 << -100 << 0 << kFirstCourseRow << 65;
    }
    void scrollingOnStopsAtTheEndsOfTheRoad() {
        QFETCH(int, startOffset);
        QFETCH(int, pastTop);
        QFETCH(int, endOffset);
        QFETCH(int, first);
        QFETCH(int, last);

        Editor editor;
        editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, startOffset));
        editor.Press(Grid::Road, RoadRow(5), PickButton::Left, At(0));
        editor.MovePointer(PastTheRoadGrid(pastTop), At(0));
        editor.ScrollOn(At(10'000));
        QCOMPARE(editor.view().RoadOffset, endOffset);
        QVERIFY(!editor.ScrollingOn());
        editor.ScrollOn(At(20'000));
        QCOMPARE(editor.view().RoadOffset, endOffset);
        COMPARE_IMAGES(editor.road(), PaintedRoad(first, last, 5));
        // Back toward the other end, it goes again.
        editor.MovePointer(PastTheRoadGrid(-pastTop), At(20'000));
        QVERIFY(editor.ScrollingOn());
    }

    // Back over the grid, or released, the road stops.
    void scrollingOnStopsWhenThePointerComesBackOrLetsGo() {
        Editor editor;
        editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, 200));
        editor.Press(Grid::Road, RoadRow(5), PickButton::Left, At(0));
        editor.MovePointer(PastTheRoadGrid(100), At(0));
        editor.MovePointer(RoadRow(0), At(100)); // ten rows due on the way
        QVERIFY(!editor.ScrollingOn());
        QCOMPARE(editor.view().RoadOffset, 210);
        editor.ScrollOn(At(1000));
        QCOMPARE(editor.view().RoadOffset, 210);
        editor.MovePointer(PastTheRoadGrid(100), At(1000));
        editor.Release(PickButton::Left, PastTheRoadGrid(100), At(1050));
        QCOMPARE(editor.view().RoadOffset, 215);
        QVERIFY(!editor.ScrollingOn());
        editor.ScrollOn(At(5000));
        QCOMPARE(editor.view().RoadOffset, 215);
        COMPARE_IMAGES(editor.road(), PaintedRoad(205, 225, 5));
    }

    // A pick stroke picks every row it crosses in turn, the start pair passed over, so a fast
    // move ends where a slow one does: on the last row crossed that can be picked. Beyond the
    // grid the pointer has crossed the edge row.
    void pickStrokes_data() {
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<QList<int>>("visualRows"); // the press, then each move; -1 above
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");

        // The pick grid at its start: visual row j shows palette row 10 - j.
        QTest::newRow("5 to 1 in one move") << PickButton::Right << QList<int>{5, 9} << 5 << 3;
        QTest::newRow("5 to 1 row by row")
            << PickButton::Right << QList<int>{5, 6, 7, 8, 9} << 5 << 3;
        QTest::newRow("7 to 1 in one move") << PickButton::Left << QList<int>{3, 9} << 3 << 0;
        QTest::newRow("6 to 2 in one move") << PickButton::Right << QList<int>{4, 8} << 5 << 3;
        QTest::newRow("2 to 0: the empty row") << PickButton::Left << QList<int>{8, 10} << 0 << 0;
        QTest::newRow("up past the top: the top row")
            << PickButton::Left << QList<int>{5, -1} << 10 << 0;
        QTest::newRow("the middle button picks nothing")
            << PickButton::Middle << QList<int>{5, 0} << 5 << 0;
    }
    void pickStrokes() {
        QFETCH(PickButton, button);
        QFETCH(QList<int>, visualRows);
        QFETCH(int, left);
        QFETCH(int, right);

        Editor editor;
        const auto place = [](int visualRow) {
            return visualRow < 0 ? GridPoint{70, -40} : CellCentre(Grid::Pick, 1, visualRow);
        };
        editor.Press(Grid::Pick, place(visualRows[0]), button, At(0));
        for (int i = 1; i < visualRows.size(); ++i)
            editor.MovePointer(place(visualRows[i]), At(i));
        editor.Release(button, place(visualRows.back()), At(10));
        QCOMPARE(editor.view().LeftPick, left);
        QCOMPARE(editor.view().RightPick, right);
        COMPARE_IMAGES(editor.road(), NewRoad());
    }

    // The pick grid scrolling under a held pointer moves the pick along.
    void aPickStrokeFollowsTheGridAsItScrolls() {
        Editor editor;
        editor.Press(Grid::Pick, CellCentre(Grid::Pick, 0, 3), PickButton::Right, At(0)); // row 7
        QCOMPARE(editor.view().RightPick, 7);
        editor.MoveBar(Grid::Pick, 0); // rows 33-43: row 40 under the pointer
        QCOMPARE(editor.view().RightPick, 40);
        QCOMPARE(editor.view().LeftPick, 5);
    }

    // A palette stroke paints nothing at the press; once the pointer enters another cell, the
    // first cell and every cell that the straight line between two places the pointer was
    // seen at crosses on the grid, off the grid and back included.
    void paletteStrokesFollowTheStraightLine_data() {
        QTest::addColumn<QList<GridPoint>>("places"); // the press, moves, the release
        QTest::addColumn<QList<int>>("painted");      // palette row, column of each

        QTest::newRow("a fast slanted move: the cells of the line")
            << QList<GridPoint>{PaletteCentre(15, 0), PaletteCentre(14, 2)}
            << QList<int>{15, 0, 15, 1, 14, 1, 14, 2};
        QTest::newRow("the same move made slowly") << QList<GridPoint>{PaletteCentre(15, 0),
                                                                       {39, 34},
                                                                       {62, 45},
                                                                       {78, 53},
                                                                       {95, 62},
                                                                       {123, 76},
                                                                       PaletteCentre(14, 2)}
                                                   << QList<int>{15, 0, 15, 1, 14, 1, 14, 2};
        QTest::newRow("through a corner exactly: along the row first")
            << QList<GridPoint>{PaletteCentre(13, 1), PaletteCentre(12, 2)}
            << QList<int>{13, 1, 13, 2, 12, 2};
        QTest::newRow("along a row and back")
            << QList<GridPoint>{PaletteCentre(10, 4), PaletteCentre(10, 0), PaletteCentre(10, 2)}
            << QList<int>{10, 4, 10, 3, 10, 2, 10, 1, 10, 0};
        QTest::newRow("off the top and back on further along: the cells of the line back")
            << QList<GridPoint>{PaletteCentre(15, 0),
                                PaletteCentre(15, 1),
                                {84, -2},
                                PaletteCentre(15, 3),
                                PaletteCentre(15, 4)}
            << QList<int>{15, 0, 15, 1, 15, 2, 15, 3, 15, 4};
        QTest::newRow("back on straight below where it left")
            << QList<GridPoint>{PaletteCentre(15, 0),
                                PaletteCentre(15, 1),
                                {196, -2},
                                PaletteCentre(15, 3),
                                PaletteCentre(15, 4)}
            << QList<int>{15, 0, 15, 1, 15, 2, 15, 3, 15, 4};
        QTest::newRow("from beside the grid across it to beside it")
            << QList<GridPoint>{PaletteCentre(12, 0), {-30, 196}, {300, 196}}
            << QList<int>{12, 0, 12, 1, 12, 2, 12, 3, 12, 4};
        QTest::newRow("released off the grid, never having entered another cell")
            << QList<GridPoint>{PaletteCentre(15, 2), {140, -10}} << QList<int>{};
        QTest::newRow("released on its cell after a trip off the grid: a click")
            << QList<GridPoint>{PaletteCentre(10, 2), {140, 500}, PaletteCentre(10, 2)}
            << QList<int>{10, 2};
    }
    void paletteStrokesFollowTheStraightLine() {
        QFETCH(QList<GridPoint>, places);
        QFETCH(QList<int>, painted);

        Editor editor;
        editor.MoveBar(Grid::Palette, kPaletteBarAtRows10To15);
        editor.ChooseColour(Red);
        editor.Press(Grid::Palette, places[0], PickButton::Left, At(0));
        COMPARE_IMAGES(editor.road(), NewRoad());
        for (int i = 1; i + 1 < places.size(); ++i)
            editor.MovePointer(places[i], At(i));
        editor.Release(PickButton::Left, places.back(), At(100));
        RoadImage expected = NewRoad();
        for (int i = 0; i + 1 < painted.size(); i += 2)
            expected.PaletteCell(painted[i], painted[i + 1]) = EncodeCell(Red, false);
        COMPARE_IMAGES(editor.road(), expected);
    }

    // Each cell is painted by its own row's rule: down a column over the checker pair and the
    // start pair, then the empty row, which is left alone.
    void aPaletteStrokePaintsEachCellByItsRowsRule_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("column");
        QTest::newRow("red down column 2") << int(Red) << 2;
        QTest::newRow("green down column 0") << int(Green) << 0;
        QTest::newRow("black down column 4") << int(Black) << 4;
    }
    void aPaletteStrokePaintsEachCellByItsRowsRule() {
        QFETCH(int, colour);
        QFETCH(int, column);

        Editor editor; // visual rows 0-5 show palette rows 5 down to 0
        editor.ChooseColour(colour);
        editor.Press(Grid::Palette, CellCentre(Grid::Palette, column, 0), PickButton::Left, At(0));
        editor.MovePointer(CellCentre(Grid::Palette, column, 4), At(1));
        editor.MovePointer(CellCentre(Grid::Palette, column, 5), At(2));
        editor.Release(PickButton::Left, CellCentre(Grid::Palette, column, 5), At(3));
        RoadImage expected = NewRoad();
        for (int row = 5; row >= 1; --row)
            PaintPaletteCell(expected, row, column, colour);
        COMPARE_IMAGES(editor.road(), expected);
    }

    // A press and release on one cell is a click, however the pointer wandered off the grid
    // meanwhile, unless it entered another cell; only the left button paints.
    void aPaletteClick_data() {
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<QList<GridPoint>>("places"); // the press, moves, the release
        QTest::addColumn<bool>("painted");
        const GridPoint cell = InCell(Grid::Palette, 3, 0, 10, 50); // palette row 5, column 3
        QTest::newRow("released on it") << PickButton::Left << QList<GridPoint>{cell, cell} << true;
        QTest::newRow("released elsewhere in it")
            << PickButton::Left << QList<GridPoint>{cell, InCell(Grid::Palette, 3, 0, 55, 0)}
            << true;
        QTest::newRow("released above the grid")
            << PickButton::Left << QList<GridPoint>{cell, {cell.x, -40}} << false;
        QTest::newRow("off above the grid and back")
            << PickButton::Left << QList<GridPoint>{cell, {cell.x, -40}, cell} << true;
        QTest::newRow("the right button")
            << PickButton::Right << QList<GridPoint>{cell, cell} << false;
        QTest::newRow("the middle button")
            << PickButton::Middle << QList<GridPoint>{cell, cell} << false;
    }
    void aPaletteClick() {
        QFETCH(PickButton, button);
        QFETCH(QList<GridPoint>, places);
        QFETCH(bool, painted);

        Editor editor;
        editor.ChooseColour(Magenta);
        editor.Press(Grid::Palette, places[0], button, At(0));
        // Nothing is painted before the release.
        for (int i = 1; i + 1 < places.size(); ++i) {
            editor.MovePointer(places[i], At(i));
            COMPARE_IMAGES(editor.road(), NewRoad());
        }
        editor.Release(button, places.back(), At(10));
        QVERIFY(!editor.StrokeButton());
        RoadImage expected = NewRoad();
        if (painted)
            expected.PaletteCell(5, 3) = EncodeCell(Magenta, false);
        COMPARE_IMAGES(editor.road(), expected);
    }

    // Back on the cell it began on after entering another is no click: nothing more.
    void aPaletteStrokeBackOnItsFirstCellIsNoClick() {
        Editor editor;
        editor.ChooseColour(Blue);
        editor.Press(Grid::Palette, CellCentre(Grid::Palette, 0, 0), PickButton::Left, At(0));
        editor.MovePointer(CellCentre(Grid::Palette, 1, 0), At(1));
        editor.MovePointer(CellCentre(Grid::Palette, 0, 0), At(2));
        const RoadImage stroked = editor.road();
        editor.Release(PickButton::Left, CellCentre(Grid::Palette, 0, 0), At(3));
        COMPARE_IMAGES(editor.road(), stroked);
        COMPARE_IMAGES(stroked,
                       WithBytes(NewRoad(), {{PaletteCellAt(5, 0), 9}, {PaletteCellAt(5, 1), 9}}));
    }

    // The palette grid scrolling under a held pointer: the stroke goes on down the column to
    // the cell now under it.
    void aPaletteStrokeFollowsTheGridAsItScrolls() {
        Editor editor;
        editor.MoveBar(Grid::Palette, kPaletteBarAtRows10To15);
        editor.ChooseColour(Green);
        editor.Press(Grid::Palette, PaletteCentre(12, 4), PickButton::Left, At(0));
        editor.MoveBar(Grid::Palette, kPaletteBarAtRows10To15 - 3); // row 15 under the pointer
        COMPARE_IMAGES(editor.road(), WithBytes(NewRoad(), {{PaletteCellAt(12, 4), 36},
                                                            {PaletteCellAt(13, 4), 36},
                                                            {PaletteCellAt(14, 4), 36},
                                                            {PaletteCellAt(15, 4), 36}}));
    }

    // A stroke ended without its release (the page changed) ends as the release would: what
    // it painted stays, and the pointer paints no more.
    void endingAStrokeAsItsReleaseWould() {
        Editor editor;
        editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, 400));
        editor.Press(Grid::Road, RoadRow(5), PickButton::Left, At(0));
        editor.MovePointer(PastTheRoadGrid(100), At(0));
        editor.ScrollOn(At(100));
        editor.EndStroke();
        QVERIFY(!editor.StrokeButton());
        QVERIFY(!editor.ScrollingOn());
        const ViewState ended = editor.view();
        editor.ScrollOn(At(1000));
        editor.MovePointer(RoadRow(10), At(1000));
        QCOMPARE(editor.view(), ended);
        COMPARE_IMAGES(editor.road(), PaintedRoad(405, 420, 5));

        // A palette press that has not left its cell: ended where the pointer was, a click.
        editor.ChooseColour(Cyan);
        editor.Press(Grid::Palette, CellCentre(Grid::Palette, 4, 0), PickButton::Left, At(2000));
        editor.EndStroke();
        QVERIFY(!editor.StrokeButton());
        QCOMPARE(int(editor.road().PaletteCell(5, 4)), int(EncodeCell(Cyan, false)));
    }
};

QTEST_GUILESS_MAIN(EditorStrokeTest)
#include "editor_stroke_test.moc"
