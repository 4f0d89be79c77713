// Strokes as the user makes them: a button pressed on a real cell, moves while it is held,
// and its release. Qt sends the moves to the pressed cell, wherever the pointer goes; the
// window maps them to its grid.

#include "test_support.h"

#include "new_road.h"
#include "palette_rules.h"
#include "road_rules.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

QPoint Centre(const QWidget* cell) {
    return cell->rect().center();
}

// Moves the pointer to `to`, a point of `widget`, with the pressed buttons still held.
void MoveTo(QWidget* widget, QPoint to) {
    QTest::mouseMove(widget, to);
}

// A point of `cell`'s grid frame, `pastTop` pixels above the road grid's top edge (below its
// bottom edge when negative), in the coordinates of `cell`.
QPoint PastTheRoadGrid(const Window& f, const QWidget* cell, int pastTop) {
    const int top = f.roadCells[0][0]->y();
    const int bottom = f.roadCells[0][kRoadGridRows - 1]->geometry().bottom();
    const int y = pastTop > 0 ? top - pastTop : bottom - pastTop;
    return cell->mapFromParent(QPoint(cell->geometry().center().x(), y));
}

// The road rows that hold `value`, as runs "first-last".
QStringList RunsOf(const RoadImage& road, Byte value) {
    QStringList runs;
    int start = -1;
    for (int row = 0; row <= kRoadRowCount; ++row) {
        const bool holds = row < kRoadRowCount && road.RoadRow(row) == value;
        if (holds && start < 0)
            start = row;
        if (!holds && start >= 0) {
            runs << QStringLiteral("%1-%2").arg(start).arg(row - 1);
            start = -1;
        }
    }
    return runs;
}

// The window on the "Road" page with the left pick on palette row 7 and the right one on
// palette row 8, neither of which the new road holds anywhere.
struct RoadPage : ShownWindow {
    Window& f = window;
    static constexpr int kLeftPick = 7;
    static constexpr int kRightPick = 8;

    RoadPage() {
        ShowPage(f.roadPage);
        ChangeView(f, [](ViewState& view) {
            view.LeftPick = kLeftPick;
            view.RightPick = kRightPick;
        });
        f.UpdateDisplay();
    }

    // The bar moved as a user would, `up` positions up from its bottom end.
    void ScrollUp(int up) { MoveBarTo(f.roadScrollBar, BarMaximum(Bar::Road) - up); }

    Panel* Cell(int visualRow, int column = 2) const { return f.roadCells[column][visualRow]; }
};

} // namespace

Q_DECLARE_METATYPE(Qt::MouseButton)

class StrokeTest : public QObject {
    Q_OBJECT

  private slots:
    // Held down and moved over the grid a row at a time, or in one jump, the button paints
    // every course row from the press to the release with its pick, and nothing else.
    void roadStrokes_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("up"); // bar positions up from the bottom end
        QTest::addColumn<QList<int>>("visualRows");
        QTest::addColumn<QStringList>("runs");

        QTest::newRow("slow, over the eleven rows")
            << Qt::LeftButton << 20 << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}
            << QStringList{"20-30"};
        QTest::newRow("fast, in one jump")
            << Qt::LeftButton << 20 << QList<int>{10, 0} << QStringList{"20-30"};
        QTest::newRow("with the right button")
            << Qt::RightButton << 20 << QList<int>{0, 7} << QStringList{"23-30"};
        QTest::newRow("down over the start zone, which stays")
            << Qt::LeftButton << 0 << QList<int>{0, 4, 10} << QStringList{"10-10"};
        QTest::newRow("up into the end rows, which stay")
            << Qt::RightButton << BarMaximum(Bar::Road) << QList<int>{5, 0}
            << QStringList{"756-759"};
        QTest::newRow("there and back")
            << Qt::LeftButton << 20 << QList<int>{5, 2, 8} << QStringList{"22-28"};
    }
    void roadStrokes() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, up);
        QFETCH(QList<int>, visualRows);
        QFETCH(QStringList, runs);

        RoadPage w;
        w.ScrollUp(up);
        const int position = w.f.roadScrollBar->value();
        Panel* pressed = w.Cell(visualRows[0]);
        QTest::mousePress(pressed, button, {}, Centre(pressed));
        for (int j : visualRows.mid(1))
            MoveTo(w.Cell(j, j % kGridColumns), Centre(w.Cell(j, j % kGridColumns)));
        const Panel* last = w.Cell(visualRows.back());
        QTest::mouseRelease(pressed, button, {},
                            pressed->mapFromGlobal(last->mapToGlobal(Centre(last))));

        const int pick = button == Qt::LeftButton ? RoadPage::kLeftPick : RoadPage::kRightPick;
        QCOMPARE(RunsOf(w.f.image(), RowOffsetOf(pick)), runs);
        RoadImage expected = NewRoad();
        for (const QString& run : runs)
            for (int row = run.section('-', 0, 0).toInt(); row <= run.section('-', 1).toInt();
                 ++row)
                expected.RoadRow(row) = RowOffsetOf(pick);
        COMPARE_IMAGES(w.f.image(), expected);
        QCOMPARE(w.f.roadScrollBar->value(), position);
        // The grid shows what the road holds.
        QCOMPARE(w.Cell(visualRows.back(), 0)->colour(),
                 CellScreenColour(
                     w.f.image().RoadCell(w.f.view().RoadOffset + 10 - visualRows.back(), 0)));
    }

    // Held beyond the grid's top or bottom edge, the road scrolls on, row by row, painting
    // each row that comes into the edge row, until the release; the bar follows.
    void aStrokeScrollsOnPastTheEdges_data() {
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("pressedRow");
        QTest::addColumn<int>("pastTop"); // pixels past the top edge, or the bottom when < 0
        QTest::newRow("up past the top edge") << 100 << 5 << 30;
        QTest::newRow("down past the bottom edge") << BarMaximum(Bar::Road) << 2 << -60;
        QTest::newRow("far up past the top edge") << 0 << 10 << 150;
    }
    void aStrokeScrollsOnPastTheEdges() {
        QFETCH(int, up);
        QFETCH(int, pressedRow);
        QFETCH(int, pastTop);

        RoadPage w;
        w.ScrollUp(up);
        const int startPosition = w.f.roadScrollBar->value();
        const int firstRow = w.f.view().RoadOffset + 10 - pressedRow;
        Panel* pressed = w.Cell(pressedRow);
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        MoveTo(pressed, PastTheRoadGrid(w.f, pressed, pastTop));
        const int rows = 8;
        QTRY_VERIFY(std::abs(w.f.roadScrollBar->value() - startPosition) >= rows);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, PastTheRoadGrid(w.f, pressed, pastTop));
        const int endPosition = w.f.roadScrollBar->value();
        QTest::qWait(150);
        QCOMPARE(w.f.roadScrollBar->value(), endPosition); // the release stopped it

        // One contiguous run from the pressed row to the edge row under the pointer.
        const int edgeRow = w.f.view().RoadOffset + (pastTop > 0 ? 10 : 0);
        const int low = std::min(firstRow, edgeRow);
        const int high = std::max(firstRow, edgeRow);
        QCOMPARE(std::abs(edgeRow - firstRow), std::abs(endPosition - startPosition) +
                                                   (pastTop > 0 ? pressedRow : 10 - pressedRow));
        RoadImage expected = NewRoad();
        for (int row = low; row <= high; ++row)
            if (ZoneOfRoadRow(row) == RoadZone::Course)
                expected.RoadRow(row) = RowOffsetOf(RoadPage::kLeftPick);
        COMPARE_IMAGES(w.f.image(), expected);
        QCOMPARE(w.f.view().RoadOffset, BarMaximum(Bar::Road) - endPosition);
    }

    // The wheel turned while the button is held scrolls as ever, and the stroke paints on to
    // the row that came under the pointer.
    void theWheelDuringAStrokeScrollsAndPaintsOn() {
        RoadPage w;
        w.ScrollUp(50);
        Panel* pressed = w.Cell(5);
        const int firstRow = w.f.view().RoadOffset + 5;
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        const int position = w.f.roadScrollBar->value();
        TurnWheel(pressed, 120);
        QVERIFY(w.f.roadScrollBar->value() < position);
        const int underPointer = w.f.view().RoadOffset + 5;
        QVERIFY(underPointer > firstRow);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Centre(pressed));
        QCOMPARE(RunsOf(w.f.image(), RowOffsetOf(RoadPage::kLeftPick)),
                 QStringList{QStringLiteral("%1-%2").arg(firstRow).arg(underPointer)});
    }

    // A press outside the grid starts no stroke, whatever the pointer goes over afterwards.
    void noStrokeStartsOutsideTheGrid() {
        RoadPage w;
        w.ScrollUp(20);
        auto* frame = w.f.Find<Panel>(QStringLiteral("roadFrame"));
        const QPoint beside(frame->width() - 4, w.Cell(5)->geometry().center().y());
        QTest::mousePress(frame, Qt::LeftButton, {}, beside);
        for (int j = 0; j < kRoadGridRows; ++j)
            MoveTo(w.Cell(j), Centre(w.Cell(j)));
        QTest::mouseRelease(frame, Qt::LeftButton, {}, Centre(w.Cell(0)));
        COMPARE_IMAGES(w.f.image(), NewRoad());
    }

    // Down one column of the palette grid across the free rows, the checker pair, the start
    // pair and the empty row: each cell entered is painted by its row's rule, in turn.
    void aPaletteStrokePaintsEachCellByItsRowsRule_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("up"); // palette bar positions up from the bottom end
        QTest::newRow("red down column 2") << int(Red) << 2 << 0;
        QTest::newRow("green down column 0") << int(Green) << 0 << 0;
        QTest::newRow("black down column 4, two steps up") << int(Black) << 4 << 2;
    }
    void aPaletteStrokePaintsEachCellByItsRowsRule() {
        QFETCH(int, colour);
        QFETCH(int, column);
        QFETCH(int, up);

        ShownWindow w;
        Window& f = w.window;
        w.ShowPage(f.palettePage);
        MoveBarTo(f.paletteScrollBar, BarMaximum(Bar::Palette) - up);
        Click(f.colourPanels[colour]);
        Panel* pressed = f.paletteCells[column][0];
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        for (int j = 1; j < kPaletteGridRows; ++j)
            MoveTo(f.paletteCells[column][j], Centre(f.paletteCells[column][j]));
        QTest::mouseRelease(pressed, Qt::LeftButton, {},
                            pressed->mapFromGlobal(f.paletteCells[column][5]->mapToGlobal(
                                Centre(f.paletteCells[column][5]))));

        RoadImage expected = NewRoad();
        for (int j = 0; j < kPaletteGridRows; ++j)
            PaintPaletteCell(expected, up + 5 - j, column, colour);
        COMPARE_IMAGES(f.image(), expected);
        // Shown as painted.
        for (int j = 0; j < kPaletteGridRows; ++j) {
            const int row = up + 5 - j;
            QCOMPARE(f.paletteCells[column][j]->colour(),
                     ScreenColour(CellColour(expected.PaletteCell(row, column)),
                                  CellBright(expected.PaletteCell(row, 0))));
        }
    }

    // A pointer faster than its motion events: the cells between are painted too.
    void aFastPaletteStrokeLeavesNoGap() {
        ShownWindow w;
        Window& f = w.window;
        w.ShowPage(f.palettePage);
        MoveBarTo(f.paletteScrollBar, 20); // palette rows 23 down to 18
        Click(f.colourPanels[Cyan]);
        Panel* pressed = f.paletteCells[0][2];
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        MoveTo(f.paletteCells[4][2], Centre(f.paletteCells[4][2]));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Centre(pressed));
        RoadImage expected = NewRoad();
        for (int c = 0; c < kGridColumns; ++c)
            expected.PaletteCell(21, c) = EncodeCell(Cyan, false);
        COMPARE_IMAGES(f.image(), expected);
    }

    // A click is a press and release on one cell, as ever, even with the pointer wandering
    // off the grid and back between them.
    void aPaletteClickWithAWanderingPointer() {
        ShownWindow w;
        Window& f = w.window;
        w.ShowPage(f.palettePage);
        Click(f.colourPanels[Red]);
        Panel* cell = f.paletteCells[1][0]; // palette row 5
        QTest::mousePress(cell, Qt::LeftButton, {}, Centre(cell));
        MoveTo(cell, QPoint(-300, -300));
        MoveTo(cell, Centre(cell));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, Centre(cell));
        RoadImage expected = NewRoad();
        expected.PaletteCell(5, 1) = EncodeCell(Red, false);
        COMPARE_IMAGES(f.image(), expected);
    }

    // Pressed on the pick grid and moved, a button's pick follows the pointer; the start
    // pair is passed over, and the other button's pick stays.
    void aPickStrokeMovesThePick_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QList<int>>("visualRows");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("left, up the grid") << Qt::LeftButton << QList<int>{5, 3, 0} << 10 << 0;
        QTest::newRow("right, down over the start pair")
            << Qt::RightButton << QList<int>{5, 8, 9} << 5 << 5;
        QTest::newRow("right, down to the empty row")
            << Qt::RightButton << QList<int>{2, 10} << 5 << 0;
    }
    void aPickStrokeMovesThePick() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QList<int>, visualRows);
        QFETCH(int, left);
        QFETCH(int, right);

        ShownWindow w;
        Window& f = w.window;
        w.ShowPage(f.roadPage);
        Panel* pressed = f.pickCells[1][visualRows[0]];
        QTest::mousePress(pressed, button, {}, Centre(pressed));
        for (int j : visualRows.mid(1))
            MoveTo(f.pickCells[3][j], Centre(f.pickCells[3][j]));
        QTest::mouseRelease(pressed, button, {}, Centre(pressed));
        QCOMPARE(f.view().LeftPick, left);
        QCOMPARE(f.view().RightPick, right);
        for (int j = 0; j < kPickGridRows; ++j) {
            QCOMPARE(f.leftPickMarkers[j]->isVisible(), 10 - j == left);
            QCOMPARE(f.rightPickMarkers[j]->isVisible(), 10 - j == right);
        }
        COMPARE_IMAGES(f.image(), NewRoad());
    }
};

QTEST_MAIN(StrokeTest)
#include "stroke_test.moc"
