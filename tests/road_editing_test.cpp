// The "Road" page as the user meets it: picking palette rows for the two mouse buttons,
// painting road rows with them, and inserting and deleting rows at the middle of the road
// grid, all through real presses on the real panels, buttons and scroll bars.

#include "road_cases.h"
#include "road_rules.h"
#include "test_support.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <random>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// What the pick and road grids show, one line a visual row.
QStringList Shown(const Window& window) {
    QStringList lines;
    for (int j = 0; j < kPickGridRows; ++j) {
        QString line = QStringLiteral("pick %1:").arg(j);
        line +=
            window.leftPickMarkers[j]->isVisible() ? QStringLiteral(" >>") : QStringLiteral(" --");
        line +=
            window.rightPickMarkers[j]->isVisible() ? QStringLiteral(" <<") : QStringLiteral(" --");
        for (int k = 0; k < kCellsPerRow; ++k)
            line += ' ' + window.pickCells[k][j]->colour().name();
        lines << line;
    }
    for (int j = 0; j < kRoadGridRows; ++j) {
        QString line = QStringLiteral("road %1:").arg(j);
        for (int k = 0; k < kCellsPerRow; ++k)
            line += QStringLiteral(" %1[%2]").arg(window.roadCells[k][j]->colour().name(),
                                                  window.roadCells[k][j]->caption());
        lines << line;
    }
    return lines;
}

// What the two grids ought to show for the bars' positions, the picks and the bytes.
QStringList Expected(const Window& window) {
    const auto& bytes = window.road().bytes();
    QStringList lines;
    const int pickOffset = OffsetOfBar(window.pickScrollBar);
    for (int j = 0; j < kPickGridRows; ++j) {
        const int p = RowAtVisualRow(pickOffset, kPickGridRows, j);
        QString line = QStringLiteral("pick %1:").arg(j);
        line += p == window.view().LeftPick ? QStringLiteral(" >>") : QStringLiteral(" --");
        line += p == window.view().RightPick ? QStringLiteral(" <<") : QStringLiteral(" --");
        for (int k = 0; k < kCellsPerRow; ++k)
            line += ' ' + CellScreenColour(bytes[PaletteCellAt(p, k)]).name();
        lines << line;
    }
    const int roadOffset = OffsetOfBar(window.roadScrollBar);
    for (int j = 0; j < kRoadGridRows; ++j) {
        const int i = RowAtVisualRow(roadOffset, kRoadGridRows, j);
        const int v = bytes[RoadRowAt(i)];
        const QString number =
            ZoneOfRoadRow(i) == RoadZone::Course ? QString::number(CourseNumber(i)) : QString();
        QString line = QStringLiteral("road %1:").arg(j);
        for (int k = 0; k < kCellsPerRow; ++k)
            line += QStringLiteral(" %1[%2]").arg(
                CellScreenColour(bytes[kPaletteAt + v + k]).name(), k == 0 ? number : QString());
        lines << line;
    }
    return lines;
}

// Gives every free palette row a look of its own (the new road leaves them all black), so
// that the grids show which palette row each road row names: cell 0 is colour r mod 8,
// bright, cell 1 colour r div 8, dim.
void ColourPalette(Window& window) {
    ChangeRoad(window, [](RoadImage& road) {
        for (int r = kFirstFreePaletteRow; r < kPaletteRowCount; ++r)
            for (int k = 0; k < kCellsPerRow; ++k)
                road.PaletteCell(r, k) =
                    k == 1 ? EncodeCell(r / 8, false) : EncodeCell(r % 8, true);
    });
    window.UpdateDisplay();
}

// The pattern road, whose neighbouring course rows all differ, with its palette coloured.
void LayPattern(Window& window) {
    window.SetRoadForTesting(PatternRoad());
    ColourPalette(window);
}

// Changes, behind the window's back, a cell that the road grid's top row shows.
void ChangeShownCell(Window& window) {
    const int row = RowAtVisualRow(OffsetOfBar(window.roadScrollBar), kRoadGridRows, 0);
    ChangeRoad(window, [row](RoadImage& road) {
        Byte& cell = road.PaletteCell(road.RoadRow(row) / kCellsPerRow, 2);
        cell = cell == 82 ? 109 : 82;
    });
}

// What a user can do on the page that a rule may refuse.
enum class Target { PickPanel, RoadPanel, InsertButton, DeleteButton };

// The window on the "Road" page.
struct RoadPage : ShownWindow {
    RoadPage() { ShowPage(window.roadPage); }

    void ScrollPicks(int offset) {
        MoveBarTo(window.pickScrollBar, BarMaximum(Grid::Pick) - offset);
    }
    void ScrollRoad(int offset) {
        MoveBarTo(window.roadScrollBar, BarMaximum(Grid::Road) - offset);
    }

    // Brings palette row p to the middle of the pick grid, or as near as the bar goes, and
    // presses the button on it.
    void PickRow(int p, Qt::MouseButton button) {
        const int offset = std::clamp(p - kPickGridRows / 2, 0, kPickOffsetMax);
        ScrollPicks(offset);
        Press(window.pickCells[p % kCellsPerRow][offset + kPickGridRows - 1 - p], button);
    }

    void Do(Target target, int visualRow, int column, Qt::MouseButton button) {
        switch (target) {
        case Target::PickPanel:
            Press(window.pickCells[column][visualRow], button);
            break;
        case Target::RoadPanel:
            Press(window.roadCells[column][visualRow], button);
            break;
        case Target::InsertButton:
            Click(window.insertButton);
            break;
        case Target::DeleteButton:
            Click(window.deleteButton);
            break;
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Target)

class RoadEditingTest : public QObject {
    Q_OBJECT

  private slots:
    // A press with each button and one at the top of the grid, for the wiring; the rule's own
    // table has every case, the refused ones among them.
    void pickPaletteRow_data() {
        QTest::addColumn<int>("pickOffset");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("leftMarker");
        QTest::addColumn<int>("rightMarker");

        const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
        // Start values: left 5 (visual row 5 at offset 0), right 0 (visual row 10).
        QTest::newRow("offset 0, right on row 3") << 0 << 7 << 2 << R << 5 << 3 << 5 << 7;
        QTest::newRow("offset 0, left on the empty row") << 0 << 10 << 1 << L << 0 << 0 << 10 << 10;
        QTest::newRow("offset 0, middle on row 6") << 0 << 4 << 0 << M << 5 << 0 << 5 << 10;
        QTest::newRow("offset 33, right on row 43")
            << kPickOffsetMax << 0 << 4 << R << 5 << 43 << kNone << 0;
    }

    void pickPaletteRow() {
        QFETCH(int, pickOffset);
        QFETCH(int, visualRow);
        QFETCH(int, column);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, leftMarker);
        QFETCH(int, rightMarker);

        RoadPage page;
        Window& window = page.window;
        page.ScrollPicks(pickOffset);
        QCOMPARE(window.view().PickOffset, pickOffset);
        const RoadImage before = window.road();

        Press(window.pickCells[column][visualRow], button);

        QCOMPARE(window.view().LeftPick, left);
        QCOMPARE(window.view().RightPick, right);
        QCOMPARE(window.view().PickOffset, pickOffset);
        QCOMPARE(window.view().RoadOffset, 0);
        COMPARE_IMAGES(window.road(), before);
        for (int j = 0; j < kPickGridRows; ++j) {
            QCOMPARE(window.leftPickMarkers[j]->isVisible(), j == leftMarker);
            QCOMPARE(window.rightPickMarkers[j]->isVisible(), j == rightMarker);
        }
        QCOMPARE(Shown(window), Expected(window));
    }

    // Picks follow the palette row, not the visual row: scrolling moves the markers along.
    void markersFollowTheScrolledGrid() {
        RoadPage page;
        Window& window = page.window;
        page.PickRow(43, Qt::RightButton);
        page.PickRow(3, Qt::LeftButton);
        for (int offset : {0, 3, 20, kPickOffsetMax}) {
            page.ScrollPicks(offset);
            QCOMPARE(window.view().PickOffset, offset);
            for (int j = 0; j < kPickGridRows; ++j) {
                const int shown = RowAtVisualRow(offset, kPickGridRows, j);
                QCOMPARE(window.leftPickMarkers[j]->isVisible(), shown == 3);
                QCOMPARE(window.rightPickMarkers[j]->isVisible(), shown == 43);
            }
            QCOMPARE(Shown(window), Expected(window));
        }
        QVERIFY(window.rightPickMarkers[0]->isVisible());
        page.ScrollPicks(0);
        QVERIFY(window.leftPickMarkers[7]->isVisible());
    }

    // A press with each button, one at the top of the road and enough visual rows to show that
    // each press finds its own road row, for the wiring; the rule's own table has every case,
    // the refused ones among them.
    void paintRoadRow_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::addColumn<int>("pickRow");
        QTest::addColumn<Qt::MouseButton>("pickButton");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("paintedRow");
        QTest::addColumn<int>("value");

        const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
        // Left paints palette row 5 (25) and right the empty row (0) unless a row is picked
        // first. A preset puts a value into the clicked row beforehand, so that writing 0
        // shows.
        const int first = kFirstCourseRow, top = kRoadOffsetMax;
        QTest::newRow("offset 0, left on row 10")
            << 0 << kNone << L << 0 << 0 << L << kNone << first << 25;
        QTest::newRow("offset 0, right on row 10")
            << 0 << kNone << L << 0 << 3 << R << 40 << first << 0;
        QTest::newRow("offset 0, middle on row 10")
            << 0 << kNone << L << 0 << 1 << M << 40 << kNone << 0;
        QTest::newRow("offset 751, right on row 759 with row 43 picked")
            << top << 43 << R << 2 << 4 << R << kNone << kLastCourseRow << 215;
        const int shownOnTop = 100 + kRoadGridRows - 1;
        for (int j : {0, 5, 10})
            QTest::addRow("offset 100, left on visual row %d", j)
                << 100 << kNone << L << j << j % kCellsPerRow << L << kNone << shownOnTop - j << 25;
    }

    void paintRoadRow() {
        QFETCH(int, roadOffset);
        QFETCH(int, pickRow);
        QFETCH(Qt::MouseButton, pickButton);
        QFETCH(int, visualRow);
        QFETCH(int, column);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, preset);
        QFETCH(int, paintedRow);
        QFETCH(int, value);

        RoadPage page;
        Window& window = page.window;
        if (pickRow != kNone)
            page.PickRow(pickRow, pickButton);
        page.ScrollRoad(roadOffset);
        QCOMPARE(window.view().RoadOffset, roadOffset);
        const int clickedRow = RowAtVisualRow(roadOffset, kRoadGridRows, visualRow);
        if (preset != kNone)
            ChangeRoad(window, [&](RoadImage& road) { road.RoadRow(clickedRow) = Byte(preset); });
        RoadImage expected = window.road();
        if (paintedRow != kNone)
            expected.RoadRow(paintedRow) = Byte(value);
        const ViewState view = window.view();

        Press(window.roadCells[column][visualRow], button);

        COMPARE_IMAGES(window.road(), expected);
        QCOMPARE(window.view(), view);
        QCOMPARE(Shown(window), Expected(window));
    }

    // An insert and a delete at the middle row, for the wiring; the rules' own table has every
    // case, and the refused ones are below.
    void insertAndDelete_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::addColumn<RowEdit>("edit");
        QTest::addColumn<int>("leftPick");
        QTest::newRow("insert at offset 300") << 300 << RowEdit::Insert << 43;
        QTest::newRow("delete at offset 300") << 300 << RowEdit::Delete << 43;
    }

    void insertAndDelete() {
        QFETCH(int, roadOffset);
        QFETCH(RowEdit, edit);
        QFETCH(int, leftPick);
        const bool insert = edit == RowEdit::Insert;

        RoadPage page;
        Window& window = page.window;
        LayPattern(window);
        if (leftPick != window.view().LeftPick)
            page.PickRow(leftPick, Qt::LeftButton);
        QCOMPARE(window.view().LeftPick, leftPick);
        page.ScrollRoad(roadOffset);
        QCOMPARE(window.view().RoadOffset, roadOffset);
        const RoadImage old = window.road();
        const ViewState view = window.view();

        Click(insert ? window.insertButton : window.deleteButton);

        const int middle = kRoadGridRows / 2;
        const int r = RowAtVisualRow(roadOffset, kRoadGridRows, middle);
        COMPARE_IMAGES(window.road(), AfterRowEdit(old, edit, r, leftPick));
        QCOMPARE(window.view(), view);
        QCOMPARE(Shown(window), Expected(window));

        if (!insert) {
            // The end rows A, B move down and the last row continues them: A, B, A.
            QCOMPARE(int(window.road().RoadRow(kLastCourseRow)), 15);
            QCOMPARE(int(window.road().RoadRow(kFirstEndRow)), 20);
            QCOMPARE(int(window.road().RoadRow(kLastRoadRow)), 15);
        } else {
            // On screen the new row stands in the middle and the top half moved up a row.
            QCOMPARE(window.roadCells[0][middle]->colour(),
                     CellScreenColour(window.road().PaletteCell(leftPick, 0)));
            QCOMPARE(window.roadCells[0][middle]->caption(), QString::number(CourseNumber(r)));
        }
    }

    // A refused action leaves the road and the view, and refreshes all the same: one of each
    // kind for the wiring, the rules' own table has them all.
    void refusedActionStillRefreshes_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::addColumn<int>("pickOffset");
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::MouseButton>("button");
        const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
        QTest::newRow("left pick of row 1") << 0 << 0 << Target::PickPanel << 9 << 0 << L;
        QTest::newRow("middle pick of row 10") << 0 << 0 << Target::PickPanel << 0 << 2 << M;
        QTest::newRow("right paint of row 760")
            << kRoadOffsetMax << 0 << Target::RoadPanel << 1 << 4 << R;
        QTest::newRow("insert at offset 4") << 4 << 0 << Target::InsertButton << 0 << 0 << L;
        QTest::newRow("delete at offset 0") << 0 << 0 << Target::DeleteButton << 0 << 0 << L;
    }

    void refusedActionStillRefreshes() {
        QFETCH(int, roadOffset);
        QFETCH(int, pickOffset);
        QFETCH(Target, target);
        QFETCH(int, visualRow);
        QFETCH(int, column);
        QFETCH(Qt::MouseButton, button);

        RoadPage page;
        Window& window = page.window;
        page.ScrollRoad(roadOffset);
        page.ScrollPicks(pickOffset);
        QCOMPARE(window.view().RoadOffset, roadOffset);
        QCOMPARE(window.view().PickOffset, pickOffset);
        ChangeShownCell(window);
        QVERIFY(Shown(window) != Expected(window));
        const RoadImage before = window.road();
        const ViewState view = window.view();

        page.Do(target, visualRow, column, button);

        COMPARE_IMAGES(window.road(), before);
        QCOMPARE(window.view(), view);
        QCOMPARE(Shown(window), Expected(window));
    }

    // From the new road, random picks, paints, scrolls, inserts and deletes made with the
    // mouse, held step by step against the rules applied to a copy of the road and the picks,
    // each at the row and with the button the test works out from the bars and the press: the
    // rules have their own test, and this one the wiring of every control to them.
    void randomEditingKeepsTheRoadSound() {
        constexpr unsigned kSeed = 20240611;
        constexpr int kSteps = 5000;
        RoadPage page;
        Window& window = page.window;
        ColourPalette(window);
        const RoadImage start = window.road();
        RoadImage expectedRoad = start;
        ViewState picks = window.view(); // only its picks are followed

        std::mt19937 rng(kSeed);
        auto below = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(rng);
        };
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const PickButton pickButtons[] = {PickButton::Left, PickButton::Right, PickButton::Middle};
        const char* buttonNames[] = {"left", "right", "middle"};
        // Bar positions near either end turn up more often than an even spread would give.
        auto barPosition = [&](int max) {
            const int dice = below(10);
            if (dice < 3)
                return max - below(12);
            if (dice < 5)
                return below(12);
            return below(max + 1);
        };

        for (int step = 0; step < kSteps; ++step) {
            QString what;
            const int dice = below(100);
            if (dice < 25) {
                const int j = below(kPickGridRows), c = below(kCellsPerRow), b = below(3);
                const int p = RowAtVisualRow(OffsetOfBar(window.pickScrollBar), kPickGridRows, j);
                what = QStringLiteral("%1 press on pick panel %2,%3 (palette row %4)")
                           .arg(QLatin1String(buttonNames[b]))
                           .arg(c)
                           .arg(j)
                           .arg(p);
                Press(window.pickCells[c][j], buttons[b]);
                PickPaletteRow(picks, p, pickButtons[b]);
            } else if (dice < 60) {
                const int j = below(kRoadGridRows), c = below(kCellsPerRow), b = below(3);
                const int i = RowAtVisualRow(OffsetOfBar(window.roadScrollBar), kRoadGridRows, j);
                what = QStringLiteral("%1 press on road panel %2,%3 (road row %4)")
                           .arg(QLatin1String(buttonNames[b]))
                           .arg(c)
                           .arg(j)
                           .arg(i);
                Press(window.roadCells[c][j], buttons[b]);
                PaintRoadRow(expectedRoad, picks, i, pickButtons[b]);
            } else if (dice < 82) {
                ScrollBar* bar = dice < 70 ? window.pickScrollBar : window.roadScrollBar;
                const QString name =
                    bar == window.pickScrollBar ? QStringLiteral("pick") : QStringLiteral("road");
                if (below(2) == 0) {
                    const int position = barPosition(bar->maximum());
                    what = QStringLiteral("%1 bar dragged towards %2").arg(name).arg(position);
                    DragThumbTo(bar, position);
                } else {
                    const bool down = below(2) == 0;
                    what = QStringLiteral("%1 bar's %2 arrow")
                               .arg(name, down ? QStringLiteral("down") : QStringLiteral("up"));
                    ClickArrow(bar, down);
                }
            } else if (dice < 91) {
                const int r = OffsetOfBar(window.roadScrollBar) + kRoadGridRows / 2;
                what = QStringLiteral("insert at middle row %1").arg(r);
                Click(window.insertButton);
                InsertRoadRow(expectedRoad, picks, r);
            } else {
                const int r = OffsetOfBar(window.roadScrollBar) + kRoadGridRows / 2;
                what = QStringLiteral("delete at middle row %1").arg(r);
                Click(window.deleteButton);
                DeleteRoadRow(expectedRoad, r);
            }

            QString problem;
            for (int b = 0; b < RoadRowAt(kFirstCourseRow) && problem.isEmpty(); ++b)
                if (window.road().bytes()[b] != start.bytes()[b])
                    problem = QStringLiteral("byte %1 changed to %2")
                                  .arg(b)
                                  .arg(window.road().bytes()[b]);
            for (int i = 0; i < kRoadRowCount && problem.isEmpty(); ++i) {
                const int v = window.road().RoadRow(i);
                if (v % kCellsPerRow != 0 || v > RowOffsetOf(kPaletteRowCount - 1))
                    problem = QStringLiteral("road row %1 holds %2").arg(i).arg(v);
                else if (v != expectedRoad.RoadRow(i))
                    problem = QStringLiteral("road row %1 holds %2, expected %3")
                                  .arg(i)
                                  .arg(v)
                                  .arg(expectedRoad.RoadRow(i));
            }
            if (problem.isEmpty() && (window.view().LeftPick != picks.LeftPick ||
                                      window.view().RightPick != picks.RightPick))
                problem = QStringLiteral("picks %1/%2, expected %3/%4")
                              .arg(window.view().LeftPick)
                              .arg(window.view().RightPick)
                              .arg(picks.LeftPick)
                              .arg(picks.RightPick);
            if (problem.isEmpty() &&
                (window.view().PickOffset != OffsetOfBar(window.pickScrollBar) ||
                 window.view().RoadOffset != OffsetOfBar(window.roadScrollBar)))
                problem = QStringLiteral("offsets %1/%2 disagree with the bars")
                              .arg(window.view().PickOffset)
                              .arg(window.view().RoadOffset);
            if (problem.isEmpty()) {
                const QStringList shown = Shown(window), expected = Expected(window);
                for (int line = 0; line < shown.size() && problem.isEmpty(); ++line)
                    if (shown[line] != expected[line])
                        problem = QStringLiteral("shows \"%1\", expected \"%2\"")
                                      .arg(shown[line], expected[line]);
            }
            if (!problem.isEmpty()) {
                const QByteArray message = QStringLiteral("seed %1, step %2 (%3): %4")
                                               .arg(kSeed)
                                               .arg(step)
                                               .arg(what, problem)
                                               .toLocal8Bit();
                QFAIL(message.constData());
            }
        }
    }
};

QTEST_MAIN(RoadEditingTest)
#include "road_editing_test.moc"
