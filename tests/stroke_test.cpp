// Strokes as the user makes them: a button pressed on a real cell, moves while it is held,
// and its release. Qt sends the moves to the pressed cell, wherever the pointer goes; the
// window maps them to its grid and the editor does the rest (editor_stroke_test has its
// rules). These check the wiring: the mapping, the timer, the wheel and the page.

#include "test_support.h"

#include "new_road.h"
#include "palette_rules.h"
#include "road_rules.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// `point` of `from` in the coordinates of `to`, as the grabbing cell gets a move there.
QPoint Mapped(const PanelCell* from, QPoint point, const PanelCell* to) {
    return to->mapFromGlobal(from->mapToGlobal(point));
}

// Moves the pointer to `to`, a point of `cell`, with the pressed buttons still held.
void MoveTo(const PanelCell* cell, QPoint to) {
    QTest::mouseMove(cell, to);
}

// A point `pastTop` pixels above the road grid's top edge (below its bottom edge when
// negative), in the coordinates of `cell`.
QPoint PastTheRoadGrid(const Window& window, const PanelCell* cell, int pastTop) {
    const int top = window.roadCells[0][0]->y();
    const int bottom = window.roadCells[0][kRoadGridRows - 1]->geometry().bottom();
    const int y = pastTop > 0 ? top - pastTop : bottom - pastTop;
    return cell->mapFromParent(QPoint(cell->geometry().center().x(), y));
}

// The window on the "Road" page with the left pick on palette row 7 and the right one on
// palette row 8, neither of which the new road holds anywhere.
struct RoadPage : ShownWindow {
    static constexpr int kLeftPick = 7;
    static constexpr int kRightPick = 8;

    RoadPage() {
        ShowPage(window.roadPage);
        ChangeView(window, [](ViewState& view) {
            view.LeftPick = kLeftPick;
            view.RightPick = kRightPick;
        });
        window.UpdateDisplay();
    }

    // The bar moved as a user would, `up` positions up from its bottom end.
    void ScrollUp(int up) { MoveBarTo(window.roadScrollBar, BarMaximum(Grid::Road) - up); }

    PanelCell* Cell(int visualRow, int column = 2) const {
        return window.roadCells[column][visualRow];
    }
};

// The window on the "Palette" page with palette rows 10-15 in the grid and red chosen.
struct PalettePage : ShownWindow {
    PalettePage() {
        ShowPage(window.palettePage);
        MoveBarTo(window.paletteScrollBar, BarMaximum(Grid::Palette) - 10);
        Click(window.colourPanels[Red]);
    }

    PanelCell* CellOfRow(int row, int column) const {
        return window.paletteCells[column][15 - row];
    }
};

RoadImage WithRedCells(std::initializer_list<std::pair<int, int>> cells) {
    RoadImage road = NewRoad();
    for (auto [row, column] : cells)
        road.PaletteCell(row, column) = EncodeCell(Red, false);
    return road;
}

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
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");

        QTest::newRow("slow, over the eleven rows")
            << Qt::LeftButton << 20 << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << 20 << 30;
        QTest::newRow("fast, in one jump") << Qt::LeftButton << 20 << QList<int>{10, 0} << 20 << 30;
        QTest::newRow("with the right button")
            << Qt::RightButton << 20 << QList<int>{0, 7} << 23 << 30;
    }
    void roadStrokes() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, up);
        QFETCH(QList<int>, visualRows);
        QFETCH(int, first);
        QFETCH(int, last);

        RoadPage page;
        page.ScrollUp(up);
        const int position = page.window.roadScrollBar->value();
        PanelCell* pressed = page.Cell(visualRows[0]);
        QTest::mousePress(pressed, button, {}, Centre(pressed));
        for (int j : visualRows.mid(1))
            MoveTo(page.Cell(j, j % kCellsPerRow), Centre(page.Cell(j, j % kCellsPerRow)));
        const PanelCell* released = page.Cell(visualRows.back());
        QTest::mouseRelease(pressed, button, {}, Mapped(released, Centre(released), pressed));

        const int pick = button == Qt::LeftButton ? RoadPage::kLeftPick : RoadPage::kRightPick;
        COMPARE_IMAGES(page.window.road(), PaintedRoad(first, last, pick));
        QCOMPARE(page.window.roadScrollBar->value(), position);
        // The grid shows what the road holds.
        QCOMPARE(page.Cell(visualRows.back(), 0)->colour(),
                 CellScreenColour(page.window.road().RoadCell(
                     page.window.view().RoadOffset + 10 - visualRows.back(), 0)));
    }

    // Held beyond the grid's top or bottom edge, the road scrolls on, with the bar, painting
    // each row that comes in, until the release.
    void aStrokeScrollsOnPastTheEdges_data() {
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("pressedRow");
        QTest::addColumn<int>("pastTop"); // pixels past the top edge, or the bottom when < 0
        QTest::newRow("up past the top edge") << 100 << 5 << 30;
        QTest::newRow("down past the bottom edge") << BarMaximum(Grid::Road) << 2 << -60;
    }
    void aStrokeScrollsOnPastTheEdges() {
        QFETCH(int, up);
        QFETCH(int, pressedRow);
        QFETCH(int, pastTop);

        RoadPage page;
        Window& window = page.window;
        page.ScrollUp(up);
        const int startPosition = window.roadScrollBar->value();
        const int firstRow = window.view().RoadOffset + 10 - pressedRow;
        PanelCell* pressed = page.Cell(pressedRow);
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        MoveTo(pressed, PastTheRoadGrid(window, pressed, pastTop));
        QTRY_VERIFY(std::abs(window.roadScrollBar->value() - startPosition) >= 8);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, PastTheRoadGrid(window, pressed, pastTop));
        const int endPosition = window.roadScrollBar->value();
        QTest::qWait(150);
        QCOMPARE(window.roadScrollBar->value(), endPosition); // the release stopped it

        QCOMPARE(window.view().RoadOffset, BarMaximum(Grid::Road) - endPosition);
        const int edgeRow = window.view().RoadOffset + (pastTop > 0 ? 10 : 0);
        COMPARE_IMAGES(window.road(),
                       PaintedRoad(std::min(firstRow, edgeRow), std::max(firstRow, edgeRow),
                                   RoadPage::kLeftPick));
    }

    // A page change ends the stroke: the road scrolls on and paints no more behind the page
    // now shown, and the pointer back over the grid paints nothing.
    void aPageChangeEndsTheStroke() {
        RoadPage page;
        Window& window = page.window;
        page.ScrollUp(100);
        PanelCell* pressed = page.Cell(5);
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        MoveTo(pressed, PastTheRoadGrid(window, pressed, 50));
        QTRY_VERIFY(window.roadScrollBar->value() < BarMaximum(Grid::Road) - 103);
        QTest::keyClick(window.pages, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.pages->currentWidget(), window.informationPage);
        const RoadImage road = window.road();
        const int position = window.roadScrollBar->value();
        QTest::qWait(200);
        MoveTo(pressed, Centre(page.Cell(0)));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Centre(page.Cell(0)));
        QCOMPARE(window.roadScrollBar->value(), position);
        COMPARE_IMAGES(window.road(), road);
    }

    // The wheel turned while the button is held scrolls as ever, and the stroke paints on to
    // the row that came under the pointer.
    void theWheelDuringAStrokeScrollsAndPaintsOn() {
        RoadPage page;
        page.ScrollUp(50);
        PanelCell* pressed = page.Cell(5);
        const int firstRow = page.window.view().RoadOffset + 5;
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        const int position = page.window.roadScrollBar->value();
        TurnWheel(pressed, 120);
        QVERIFY(page.window.roadScrollBar->value() < position);
        const int underPointer = page.window.view().RoadOffset + 5;
        QVERIFY(underPointer > firstRow);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Centre(pressed));
        COMPARE_IMAGES(page.window.road(),
                       PaintedRoad(firstRow, underPointer, RoadPage::kLeftPick));
    }

    // A press outside the grid starts no stroke, whatever the pointer goes over afterwards.
    void noStrokeStartsOutsideTheGrid() {
        RoadPage page;
        page.ScrollUp(20);
        auto* frame = page.window.Find<Panel>(QStringLiteral("roadFrame"));
        const QPoint beside(frame->width() - 4, page.Cell(5)->geometry().center().y());
        QTest::mousePress(frame, Qt::LeftButton, {}, beside);
        for (int j = 0; j < kRoadGridRows; ++j)
            MoveTo(page.Cell(j), Centre(page.Cell(j)));
        QTest::mouseRelease(frame, Qt::LeftButton, {}, Centre(page.Cell(0)));
        COMPARE_IMAGES(page.window.road(), NewRoad());
    }

    // A palette stroke paints the cells the pointer's straight path crosses: in one fast
    // slanted move as in a slow one, and on again after a slip off the grid.
    void aFastSlantedPaletteMovePaintsTheCellsOfItsLine() {
        PalettePage page;
        PanelCell* pressed = page.CellOfRow(15, 0);
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        const PanelCell* to = page.CellOfRow(14, 2);
        MoveTo(pressed, Mapped(to, Centre(to), pressed));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Mapped(to, Centre(to), pressed));
        COMPARE_IMAGES(page.window.road(), WithRedCells({{15, 0}, {15, 1}, {14, 1}, {14, 2}}));
    }
    void aPaletteStrokeGoesOnAfterASlipOffTheGrid() {
        PalettePage page;
        PanelCell* pressed = page.CellOfRow(15, 0);
        QTest::mousePress(pressed, Qt::LeftButton, {}, Centre(pressed));
        const PanelCell* second = page.CellOfRow(15, 1);
        MoveTo(pressed, Mapped(second, Centre(second), pressed));
        // 2 pixels above the grid, then back down on column 3 and on to column 4.
        MoveTo(pressed, Mapped(page.CellOfRow(15, 3), QPoint(28, -2), pressed));
        for (int column : {3, 4}) {
            const PanelCell* cell = page.CellOfRow(15, column);
            MoveTo(pressed, Mapped(cell, Centre(cell), pressed));
        }
        const PanelCell* last = page.CellOfRow(15, 4);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, Mapped(last, Centre(last), pressed));
        COMPARE_IMAGES(page.window.road(),
                       WithRedCells({{15, 0}, {15, 1}, {15, 2}, {15, 3}, {15, 4}}));
        // Shown as painted.
        QCOMPARE(page.CellOfRow(15, 4)->colour(), ScreenColour(Red, false));
    }

    // A click is a press and release on one cell, as ever, even with the pointer wandering
    // off the grid and back between them.
    void aPaletteClickWithAWanderingPointer() {
        ShownWindow shown;
        Window& window = shown.window;
        shown.ShowPage(window.palettePage);
        Click(window.colourPanels[Red]);
        PanelCell* cell = window.paletteCells[1][0]; // palette row 5
        QTest::mousePress(cell, Qt::LeftButton, {}, Centre(cell));
        MoveTo(cell, QPoint(Centre(cell).x(), -300));
        MoveTo(cell, Centre(cell));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, Centre(cell));
        COMPARE_IMAGES(window.road(), WithRedCells({{5, 1}}));
    }

    // Pressed on the pick grid and moved in one motion, a button's pick ends where a slow
    // move leaves it: on the last row it crossed that can be picked.
    void aFastPickStrokeEndsWhereASlowOneDoes_data() {
        QTest::addColumn<int>("from"); // palette rows
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("right");
        QTest::newRow("5 to 1") << 5 << 1 << 3;
        QTest::newRow("7 to 1") << 7 << 1 << 3;
        QTest::newRow("6 to 2") << 6 << 2 << 3;
        QTest::newRow("3 to 9") << 3 << 9 << 9;
    }
    void aFastPickStrokeEndsWhereASlowOneDoes() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, right);

        ShownWindow shown;
        Window& window = shown.window;
        shown.ShowPage(window.roadPage);
        PanelCell* pressed = window.pickCells[1][10 - from];
        QTest::mousePress(pressed, Qt::RightButton, {}, Centre(pressed));
        const PanelCell* target = window.pickCells[3][10 - to];
        MoveTo(pressed, Mapped(target, Centre(target), pressed));
        QTest::mouseRelease(pressed, Qt::RightButton, {}, Mapped(target, Centre(target), pressed));
        QCOMPARE(window.view().RightPick, right);
        QCOMPARE(window.view().LeftPick, 5);
        for (int j = 0; j < kPickGridRows; ++j)
            QCOMPARE(window.rightPickMarkers[j]->isVisible(), 10 - j == right);
        COMPARE_IMAGES(window.road(), NewRoad());
    }
};

QTEST_MAIN(StrokeTest)
#include "stroke_test.moc"
