// Picking palette rows, painting road rows, inserting and deleting, called directly on a road
// image and a view state: which rows each rule may touch, what it writes there, and that
// nothing else changes.

#include "image_support.h"
#include "new_road.h"
#include "road_cases.h"
#include "road_rules.h"
#include "view_state.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Chooses which of the four rules refusedActions calls.
enum class Action { Pick, Paint, Insert, Delete };

// A default view with only the two scroll offsets set, so the picks keep their starting values: 5
// on the left and 0 on the right.
ViewState ViewAt(int roadOffset, int pickOffset = 0) {
    ViewState view;
    view.RoadOffset = roadOffset;
    view.PickOffset = pickOffset;
    return view;
}

// Applies one row edit. Only insert takes the view, whose left pick gives the inserted row's
// palette row.
bool Edit(RowEdit edit, RoadImage& image, const ViewState& view, int roadRow) {
    return edit == RowEdit::Insert ? InsertRoadRow(image, view, roadRow)
                                   : DeleteRoadRow(image, roadRow);
}

} // namespace

// Registers PickButton so it can be a column of the test data.
Q_DECLARE_METATYPE(brevalt::PickButton)
Q_DECLARE_METATYPE(Action)

class RoadRulesTest : public QObject {
    Q_OBJECT

  private slots:
    // A press on visual row `visualRow` of the pick grid at `pickOffset`; afterwards the picks
    // are `left` and `right` (5 and 0 at the start).
    void pickPaletteRow_data() {
        QTest::addColumn<int>("pickOffset");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<bool>("made");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");

        // Visual row 0 is the top of the grid, and the pressed palette row is pickOffset + 10 -
        // visualRow. So at offset 0, visual row 8 is row 2, visual row 9 is row 1 and visual row
        // 10 is the empty row 0.
        constexpr PickButton L = PickButton::Left, R = PickButton::Right, M = PickButton::Middle;
        // Rows 1 and 2 are refused for every button, at any offset that shows them. A refused pick
        // leaves both picks as they were.
        QTest::newRow("offset 0, left on row 2") << 0 << 8 << L << false << 5 << 0;
        QTest::newRow("offset 0, right on row 2") << 0 << 8 << R << false << 5 << 0;
        QTest::newRow("offset 0, middle on row 2") << 0 << 8 << M << false << 5 << 0;
        QTest::newRow("offset 0, left on row 1") << 0 << 9 << L << false << 5 << 0;
        QTest::newRow("offset 0, right on row 1") << 0 << 9 << R << false << 5 << 0;
        QTest::newRow("offset 0, middle on row 1") << 0 << 9 << M << false << 5 << 0;
        QTest::newRow("offset 1, left on row 1") << 1 << 10 << L << false << 5 << 0;
        QTest::newRow("offset 2, right on row 2") << 2 << 10 << R << false << 5 << 0;
        // A right press sets only the right pick; the left pick stays 5.
        QTest::newRow("offset 0, right on row 3") << 0 << 7 << R << true << 5 << 3;
        QTest::newRow("offset 0, left on the empty row") << 0 << 10 << L << true << 0 << 0;
        QTest::newRow("offset 0, left on row 10") << 0 << 0 << L << true << 10 << 0;
        // The middle button never picks.
        QTest::newRow("offset 0, middle on row 6") << 0 << 4 << M << false << 5 << 0;
        // At the top offset, 33, visual row 0 shows palette row 43, the last, and visual row 10
        // shows row 33.
        const int top = kPickOffsetMax;
        QTest::newRow("offset 33, left on row 43") << top << 0 << L << true << 43 << 0;
        QTest::newRow("offset 33, right on row 43") << top << 0 << R << true << 5 << 43;
        QTest::newRow("offset 33, left on row 33") << top << 10 << L << true << 33 << 0;
        QTest::newRow("offset 33, middle on row 43") << top << 0 << M << false << 5 << 0;
    }

    void pickPaletteRow() {
        QFETCH(int, pickOffset);
        QFETCH(int, visualRow);
        QFETCH(PickButton, button);
        QFETCH(bool, made);
        QFETCH(int, left);
        QFETCH(int, right);
        ViewState view = ViewAt(0, pickOffset);
        // Only the picks may differ from the view before the press, so the whole view is compared,
        // not just the picks.
        ViewState expected = view;
        expected.LeftPick = left;
        expected.RightPick = right;

        // RowAtVisualRow turns the press into a palette row, so the rule itself is given only
        // palette rows.
        QCOMPARE(PickPaletteRow(view, RowAtVisualRow(pickOffset, kPickGridRows, visualRow), button),
                 made);
        QCOMPARE(view, expected);
    }

    // A press on visual row `visualRow` of the road grid at `roadOffset`, after `pickRow` was
    // picked with `pickButton` (else left paints palette row 5 and right the empty row). A
    // preset puts a value into the pressed row beforehand, so that writing 0 shows. Only
    // `paintedRow` changes, to `value`.
    void paintRoadRow_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::addColumn<int>("pickRow");
        QTest::addColumn<PickButton>("pickButton");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("paintedRow");
        QTest::addColumn<int>("value");

        constexpr PickButton L = PickButton::Left, R = PickButton::Right, M = PickButton::Middle;
        // first and last are the course's ends, rows 10 and 759. top, 751, is the highest road
        // offset.
        const int first = kFirstCourseRow, last = kLastCourseRow, top = kRoadOffsetMax;
        // kNone marks a column as unused: no pick before the press, no preset, or no row changed.
        // With no pick made, left paints palette row 5, which is byte 25.
        QTest::newRow("offset 0, left on row 10")
            << 0 << kNone << L << 0 << L << kNone << first << 25;
        // Right paints the empty row, byte 0. The preset 40 is there so that this write shows.
        QTest::newRow("offset 0, right on row 10") << 0 << kNone << L << 0 << R << 40 << first << 0;
        QTest::newRow("offset 0, middle on row 10")
            << 0 << kNone << L << 0 << M << 40 << kNone << 0;
        // Rows 9, 8, 5 and 0 lie below the course, and every press on them is refused.
        QTest::newRow("offset 0, left on row 9")
            << 0 << kNone << L << 1 << L << kNone << kNone << 0;
        QTest::newRow("offset 0, right on row 8")
            << 0 << kNone << L << 2 << R << kNone << kNone << 0;
        QTest::newRow("offset 0, left on row 5")
            << 0 << kNone << L << 5 << L << kNone << kNone << 0;
        QTest::newRow("offset 0, right on row 0")
            << 0 << kNone << L << 10 << R << kNone << kNone << 0;
        // At offset 751, visual rows 0 and 1 show the end rows 761 and 760, which are refused.
        // Visual row 2 is row 759, the last course row.
        QTest::newRow("offset 751, left on row 761")
            << top << kNone << L << 0 << L << kNone << kNone << 0;
        QTest::newRow("offset 751, right on row 761")
            << top << kNone << L << 0 << R << kNone << kNone << 0;
        QTest::newRow("offset 751, left on row 760")
            << top << kNone << L << 1 << L << kNone << kNone << 0;
        QTest::newRow("offset 751, left on row 759")
            << top << kNone << L << 2 << L << kNone << last << 25;
        // Palette row 43 picked with the right button paints byte 215, which is 43 times 5.
        QTest::newRow("offset 751, right on row 759 with row 43 picked")
            << top << 43 << R << 2 << R << kNone << last << 215;
        // With the empty row picked on the left button, left paints 0 over the preset 25.
        QTest::newRow("offset 0, left with the empty row picked")
            << 0 << 0 << L << 0 << L << 25 << first << 0;
        QTest::newRow("offset 0, left with row 43 picked")
            << 0 << 43 << L << 0 << L << kNone << first << 215;
        // At offset 4, visual row 3 is road row 4 + 10 - 3 = 11, and palette row 3 paints byte 15.
        QTest::newRow("offset 4, left with row 3 picked")
            << 4 << 3 << L << 3 << L << kNone << 11 << 15;
        // Every visual row paints its own road row, the top one row 110.
        const int shownOnTop = 100 + kRoadGridRows - 1;
        // At offset 100, visual row j is road row 110 - j. All of these lie in the course, so each
        // paints 25.
        for (int j = 0; j < kRoadGridRows; ++j)
            QTest::addRow("offset 100, left on visual row %d", j)
                << 100 << kNone << L << j << L << kNone << shownOnTop - j << 25;
    }

    void paintRoadRow() {
        QFETCH(int, roadOffset);
        QFETCH(int, pickRow);
        QFETCH(PickButton, pickButton);
        QFETCH(int, visualRow);
        QFETCH(PickButton, button);
        QFETCH(int, preset);
        QFETCH(int, paintedRow);
        QFETCH(int, value);
        ViewState view = ViewAt(roadOffset);
        // The pick must succeed itself; otherwise the case would quietly test the starting picks
        // instead.
        if (pickRow != kNone)
            QVERIFY(PickPaletteRow(view, pickRow, pickButton));
        const int pressedRow = RowAtVisualRow(roadOffset, kRoadGridRows, visualRow);
        // This ties the mapping to an explicit formula: the top visual row shows the highest road
        // row, roadOffset + kRoadGridRows - 1.
        QCOMPARE(pressedRow, roadOffset + kRoadGridRows - 1 - visualRow);
        RoadImage image = NewRoad();
        // The preset is written before expected is copied, so it is in both images and only the
        // painted row can differ.
        if (preset != kNone)
            image.RoadRow(pressedRow) = Byte(preset);
        RoadImage expected = image;
        if (paintedRow != kNone)
            expected.RoadRow(paintedRow) = Byte(value);

        const bool made = PaintRoadRow(image, view, pressedRow, button);
        COMPARE_IMAGES(image, expected);
        // made must be true exactly for the cases that write a row. A refused press returns false
        // and leaves the image as it was.
        QCOMPARE(made, paintedRow != kNone);
    }

    // An insert or delete at the middle row of the road grid at `roadOffset`, on a course
    // whose rows all differ from their neighbours.
    void insertAndDelete_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::addColumn<RowEdit>("edit");
        QTest::addColumn<int>("leftPick");

        // The middle row is roadOffset + 5. Offsets 4 and 0 give rows 9 and 5, below the course,
        // which are refused. Offset 5 gives row 10, the first course row, and offset 751 gives row
        // 756.
        for (RowEdit edit : {RowEdit::Insert, RowEdit::Delete}) {
            const char* name = edit == RowEdit::Insert ? "insert" : "delete";
            QTest::addRow("%s at offset 4", name) << 4 << edit << 5;
            QTest::addRow("%s at offset 0", name) << 0 << edit << 5;
            QTest::addRow("%s at offset 5", name) << 5 << edit << 5;
            // A left pick of 43 checks that insert writes the picked palette row's byte, 215.
            QTest::addRow("%s at offset 300", name) << 300 << edit << 43;
            QTest::addRow("%s at offset 751", name) << kRoadOffsetMax << edit << 5;
        }
        QTest::newRow("insert at offset 5 with the empty row picked") << 5 << RowEdit::Insert << 0;
        QTest::newRow("insert at offset 751 with row 43 picked")
            << kRoadOffsetMax << RowEdit::Insert << 43;
        QTest::newRow("insert at offset 750 with row 3 picked")
            << kRoadOffsetMax - 1 << RowEdit::Insert << 3;
        QTest::newRow("delete at offset 750") << kRoadOffsetMax - 1 << RowEdit::Delete << 5;
    }

    void insertAndDelete() {
        QFETCH(int, roadOffset);
        QFETCH(RowEdit, edit);
        QFETCH(int, leftPick);
        ViewState view = ViewAt(roadOffset);
        view.LeftPick = leftPick;
        // MiddleRoadRow is checked against roadOffset plus half the grid height, rounded down.
        const int r = MiddleRoadRow(view);
        QCOMPARE(r, roadOffset + kRoadGridRows / 2);
        // PatternRoad gives every course row a value unlike its neighbours, so any shift of rows
        // shows in the image.
        const RoadImage old = PatternRoad();
        RoadImage image = old;

        const bool made = Edit(edit, image, view, r);

        // The expected image comes from the old road, the edit, its row and the left pick. The
        // edit is made only when the row lies in the course.
        COMPARE_IMAGES(image, AfterRowEdit(old, edit, r, leftPick));
        QCOMPARE(made, r >= kFirstCourseRow);

        // The pattern road's end rows hold 15 and 20. A delete moves them down one row, so row 759
        // takes 15 and row 760 takes 20, and row 761 repeats 15 to keep them alternating.
        if (r >= kFirstCourseRow && edit == RowEdit::Delete) {
            // The end rows A, B move down and the last row continues them: A, B, A.
            QCOMPARE(int(image.RoadRow(kLastCourseRow)), 15);
            QCOMPARE(int(image.RoadRow(kFirstEndRow)), 20);
            QCOMPARE(int(image.RoadRow(kLastRoadRow)), 15);
        }
    }

    // The rows at the top of the road, beyond the window's reach, with the exact rows each edit
    // leaves there: the pattern road's last course rows, 755 to 759, hold 100, 105, 110, 115 and
    // 120, and the end rows 15 and 20. Every other byte stays.
    void editsAtTheTopOfTheRoad_data() {
        QTest::addColumn<RowEdit>("edit");
        QTest::addColumn<int>("roadRow");
        QTest::addColumn<bool>("made");
        QTest::addColumn<ByteValues>("changes");

        const ByteValues none;
        const int last = kLastCourseRow, firstEnd = kFirstEndRow, lastEnd = kLastRoadRow;
        // With left pick 43, an insert at 758 writes 215 there and pushes the old 115 up to 759.
        // The old 120 is dropped, and the end rows stay.
        QTest::newRow("insert at 758") << RowEdit::Insert << last - 1 << true
                                       << ByteValues{RowValue(last - 1, 215), RowValue(last, 115)};
        // At 759 no course row lies above to shift, so only that row changes.
        QTest::newRow("insert at 759, the last course row, shifts nothing")
            << RowEdit::Insert << last << true << ByteValues{RowValue(last, 215)};
        QTest::newRow("insert at 760, an end row, refused")
            << RowEdit::Insert << firstEnd << false << none;
        // A delete at 759 pulls 15 and 20 down to rows 759 and 760, and row 761 repeats 15.
        QTest::newRow("delete at 759")
            << RowEdit::Delete << last << true
            << ByteValues{RowValue(last, 15), RowValue(firstEnd, 20), RowValue(lastEnd, 15)};
        // A delete at 760 moves 20 down from 761, and row 761 then takes 120, the value on row
        // 759.
        QTest::newRow("delete at 760, the first end row")
            << RowEdit::Delete << firstEnd << true
            << ByteValues{RowValue(firstEnd, 20), RowValue(lastEnd, 120)};
        QTest::newRow("delete at 761, the last road row, refused")
            << RowEdit::Delete << lastEnd << false << none;
    }

    void editsAtTheTopOfTheRoad() {
        QFETCH(RowEdit, edit);
        QFETCH(int, roadRow);
        QFETCH(bool, made);
        QFETCH(ByteValues, changes);
        ViewState view;
        // Left pick 43 is byte 215, so an inserted row differs from every one of the top rows.
        view.LeftPick = 43;
        RoadImage image = PatternRoad();
        const ByteValues top = {
            RowValue(kLastCourseRow - 4, 100), RowValue(kLastCourseRow - 3, 105),
            RowValue(kLastCourseRow - 2, 110), RowValue(kLastCourseRow - 1, 115),
            RowValue(kLastCourseRow, 120),     RowValue(kFirstEndRow, 15),
            RowValue(kLastRoadRow, 20)};
        // Comparing the image with itself plus the listed bytes checks that the pattern road
        // already holds them. The expected changes rely on this.
        COMPARE_IMAGES(image, WithBytes(image, top));
        const RoadImage expected = WithBytes(image, changes);

        const bool edited = Edit(edit, image, view, roadRow);
        COMPARE_IMAGES(image, expected);
        QCOMPARE(edited, made);
    }

    // In the new road, deletes anywhere in the course pull the end rows down and keep them
    // alternating; nothing below the course's last rows moves.
    void twoDeletesOnTheNewRoad_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::newRow("offset 5") << 5;
        QTest::newRow("offset 321") << 321;
        QTest::newRow("offset 751") << kRoadOffsetMax;
    }

    void twoDeletesOnTheNewRoad() {
        QFETCH(int, roadOffset);
        // Both deletes hit the same row r, so the second removes the row that the first moved into
        // r.
        const int r = MiddleRoadRow(ViewAt(roadOffset));
        const int last = kLastCourseRow, firstEnd = kFirstEndRow, lastEnd = kLastRoadRow;
        RoadImage image = NewRoad();

        QVERIFY(DeleteRoadRow(image, r));
        // After one delete, rows 758 to 761 read 0, 15, 20, 15: the alternating end values reach
        // down one more row.
        COMPARE_IMAGES(image,
                       WithBytes(NewRoad(), {RowValue(last - 1, 0), RowValue(last, 15),
                                             RowValue(firstEnd, 20), RowValue(lastEnd, 15)}));
        QVERIFY(DeleteRoadRow(image, r));
        // After the second delete, rows 757 to 761 read 0, 15, 20, 15, 20: each delete adds one
        // alternating row at the top.
        COMPARE_IMAGES(image, WithBytes(NewRoad(), {RowValue(last - 2, 0), RowValue(last - 1, 15),
                                                    RowValue(last, 20), RowValue(firstEnd, 15),
                                                    RowValue(lastEnd, 20)}));
    }

    // A delete followed by an insert of the deleted row's palette row restores the course;
    // only the end rows come back exchanged.
    void deleteThenInsertRestoresTheCourse_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::newRow("offset 5") << 5;
        QTest::newRow("offset 300") << 300;
        QTest::newRow("offset 751") << kRoadOffsetMax;
    }

    void deleteThenInsertRestoresTheCourse() {
        QFETCH(int, roadOffset);
        const RoadImage old = PatternRoad();
        ViewState view = ViewAt(roadOffset);
        const int r = MiddleRoadRow(view);
        // The left pick is the deleted row's palette row, its byte divided by kCellsPerRow, so the
        // insert writes back the same byte.
        view.LeftPick = old.RoadRow(r) / kCellsPerRow;
        RoadImage image = old;

        QVERIFY(DeleteRoadRow(image, r));
        // Confirms that the delete moved a different value into r, which holds because
        // neighbouring pattern rows differ.
        QVERIFY(image.RoadRow(r) != old.RoadRow(r));
        QVERIFY(InsertRoadRow(image, view, r));

        RoadImage expected = old;
        // The delete pulls the end rows down and repeats the first one, and the insert pushes the
        // course back up. For example, 15 and 20 on rows 760 and 761 come back as 20 and 15.
        expected.RoadRow(kFirstEndRow) = old.RoadRow(kLastRoadRow);
        expected.RoadRow(kLastRoadRow) = old.RoadRow(kFirstEndRow);
        COMPARE_IMAGES(image, expected);
    }

    // Actions every rule refuses: the image and the view stay exactly as they were.
    void refusedActions_data() {
        QTest::addColumn<int>("roadOffset");
        QTest::addColumn<int>("pickOffset");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<PickButton>("button");

        constexpr PickButton L = PickButton::Left, R = PickButton::Right, M = PickButton::Middle;
        // At offset 0, visual rows 9, 8 and 0 show palette rows 1, 2 and 10. The first two are
        // refused for any button, and the middle button never picks.
        QTest::newRow("left pick of row 1") << 0 << 0 << Action::Pick << 9 << L;
        QTest::newRow("right pick of row 2") << 0 << 0 << Action::Pick << 8 << R;
        QTest::newRow("middle pick of row 10") << 0 << 0 << Action::Pick << 0 << M;
        // Paint on visual row 5 at offset 0 is road row 5, below the course. At offset 751, visual
        // row 1 is the end row 760.
        QTest::newRow("left paint of row 5") << 0 << 0 << Action::Paint << 5 << L;
        QTest::newRow("right paint of row 760") << kRoadOffsetMax << 0 << Action::Paint << 1 << R;
        QTest::newRow("middle paint of row 10") << 0 << 0 << Action::Paint << 0 << M;
        // Offsets 4 and 0 put the middle row at 9 and 5, below the course.
        QTest::newRow("insert at offset 4") << 4 << 0 << Action::Insert << 0 << L;
        QTest::newRow("delete at offset 4") << 4 << 0 << Action::Delete << 0 << L;
        QTest::newRow("delete at offset 0") << 0 << 0 << Action::Delete << 0 << L;
    }

    void refusedActions() {
        QFETCH(int, roadOffset);
        QFETCH(int, pickOffset);
        QFETCH(Action, action);
        QFETCH(int, visualRow);
        QFETCH(PickButton, button);
        ViewState view = ViewAt(roadOffset, pickOffset);
        RoadImage image = PatternRoad();
        const RoadImage before = image;
        const ViewState viewBefore = view;

        // made starts true, so a case that reaches no rule fails the final check.
        bool made = true;
        switch (action) {
        case Action::Pick:
            made =
                PickPaletteRow(view, RowAtVisualRow(pickOffset, kPickGridRows, visualRow), button);
            break;
        case Action::Paint:
            made = PaintRoadRow(image, view, RowAtVisualRow(roadOffset, kRoadGridRows, visualRow),
                                button);
            break;
        case Action::Insert:
            made = InsertRoadRow(image, view, MiddleRoadRow(view));
            break;
        case Action::Delete:
            made = DeleteRoadRow(image, MiddleRoadRow(view));
            break;
        }
        // The image and the view are both compared whole, so a refused action that touched any
        // byte or any view field fails.
        COMPARE_IMAGES(image, before);
        QCOMPARE(view, viewBefore);
        QVERIFY(!made);
    }
};

QTEST_GUILESS_MAIN(RoadRulesTest)
#include "road_rules_test.moc"
