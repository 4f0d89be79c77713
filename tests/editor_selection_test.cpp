// Selecting, copying and pasting road rows in the editor, without a window: the Ctrl gestures
// on the road grid, what clears a selection, the copy's text and where a paste lays its rows.

#include "editor.h"
#include "editor_support.h"
#include "image_support.h"
#include "new_road.h"
#include "stroke_support.h"

#include <QTest>

#include <algorithm>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// One thing a user does on the road grid. Rows are road rows, which the grid must show when the
// step comes; distances are units past the grid's top edge, or its bottom edge when negative.
enum class Do {
    Show,           // the bar moved so that the grid's lowest row is `value`
    Click,          // a left click on a row: a paint with the left pick
    MiddleClick,    // a click with the middle button, which paints nothing
    Press,          // the left button pressed on a row and held
    CtrlClick,      // a left click with Ctrl held
    RightCtrlClick, // a right click with Ctrl held
    MiddleCtrlClick,
    CtrlShiftClick,
    CtrlPress,      // the left button pressed with Ctrl held on a row, and held
    CtrlShiftPress, // the same with Ctrl and Shift
    MoveTo,         // the pointer, held, moved to a row
    MovePast,       // the pointer, held, moved past an edge of the grid
    Hold,           // `value` ms go by, the pointer where it is
    Release,        // the button let go where the pointer is
};

struct Step {
    Do what = Do::Show;
    int value = 0;
};
using Steps = QList<Step>;

// A session of steps on one editor, with the clock and where the pointer was last seen.
struct Session {
    Editor editor = EditorWithPicks(7, 4);
    StrokeTime clock{0};
    GridPoint pointer;
    PickButton held = PickButton::Left;

    // The place at the height of road row `row`, which the road grid shows.
    GridPoint AtRow(int row) const {
        const int visualRow = editor.view().RoadOffset + kRoadGridRows - 1 - row;
        if (visualRow < 0 || visualRow >= kRoadGridRows)
            qFatal("road row %d is not in view", row);
        return RoadRow(visualRow);
    }

    void Show(int offset) { editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, offset)); }
    // Shows `row` in the grid, as near its middle as the road's ends allow.
    void ShowRow(int row) { Show(std::clamp(row - 5, 0, kRoadOffsetMax)); }

    void Take(const Step& step) {
        using Press = void (Editor::*)(Grid, GridPoint, PickButton, StrokeTime);
        const auto press = [&](Press how, PickButton button) {
            pointer = AtRow(step.value);
            held = button;
            (editor.*how)(Grid::Road, pointer, button, clock);
        };
        const auto click = [&](Press how, PickButton button) {
            press(how, button);
            editor.Release(button, pointer, clock);
        };
        switch (step.what) {
        case Do::Show:
            Show(step.value);
            return;
        case Do::Click:
            click(&Editor::Press, PickButton::Left);
            return;
        case Do::MiddleClick:
            click(&Editor::Press, PickButton::Middle);
            return;
        case Do::Press:
            press(&Editor::Press, PickButton::Left);
            return;
        case Do::CtrlClick:
            click(&Editor::CtrlPress, PickButton::Left);
            return;
        case Do::RightCtrlClick:
            click(&Editor::CtrlPress, PickButton::Right);
            return;
        case Do::MiddleCtrlClick:
            click(&Editor::CtrlPress, PickButton::Middle);
            return;
        case Do::CtrlShiftClick:
            click(&Editor::CtrlShiftPress, PickButton::Left);
            return;
        case Do::CtrlPress:
            press(&Editor::CtrlPress, PickButton::Left);
            return;
        case Do::CtrlShiftPress:
            press(&Editor::CtrlShiftPress, PickButton::Left);
            return;
        case Do::MoveTo:
            pointer = AtRow(step.value);
            editor.MovePointer(pointer, clock);
            return;
        case Do::MovePast: {
            const int x = GridWidth(Grid::Road) / 2;
            pointer = step.value > 0 ? GridPoint{x, -step.value}
                                     : GridPoint{x, GridHeight(Grid::Road) - 1 - step.value};
            editor.MovePointer(pointer, clock);
            return;
        }
        case Do::Hold:
            clock += StrokeTime(step.value);
            editor.ScrollOn(clock);
            return;
        case Do::Release:
            editor.Release(held, pointer, clock);
            return;
        }
        QFAIL("a step the test does not know");
    }

    // Selects course rows `first` to `last` as a user does: a Ctrl+click on the first, the grid
    // scrolled to the last, a Ctrl+Shift+click on it.
    void Select(int first, int last) {
        ShowRow(first);
        Take({Do::CtrlClick, first});
        ShowRow(last);
        Take({Do::CtrlShiftClick, last});
    }
    // Sets the anchor on `row` with a middle click, which paints nothing and records no step.
    void AnchorOn(int row) {
        ShowRow(row);
        Take({Do::MiddleClick, row});
    }
};

std::optional<RowStretch> Stretch(int first, int last) {
    if (first < 0)
        return std::nullopt;
    return RowStretch{first, last};
}

std::optional<int> RowOrNone(int row) {
    return row < 0 ? std::nullopt : std::optional(row);
}

QString StretchText(std::optional<RowStretch> stretch) {
    return stretch ? QStringLiteral("%1-%2").arg(stretch->first).arg(stretch->last)
                   : QStringLiteral("none");
}

// What a test does to a selected stretch, and whether the selection outlives it.
enum class After {
    Click,
    RightClick,
    MiddleClick,
    ShiftClick,
    Stroke,
    ClickByVisualRow,
    Insert,
    Delete,
    Paste,
    SamePaste,
    Escape,
    EscapeDuringACtrlDrag,
    Load,
    FailedLoad,
    Undo,
    Redo,
    BarMoved,
    PaletteClick,
    CtrlPaletteClick,
    PickClick,
    Stripe,
    Title,
    Time,
    SaveCompletion,
    PageChange,
    Copy,
    RefusedPaste,
};

// Whoever a paste lays its rows for.
enum class Target { Selection, Anchor, Nothing };

// Every course row holding palette row 9 (value 45): what a paste leaves is told apart from what
// it writes.
RoadImage CoursePainted() {
    return PaintedRoad(kFirstCourseRow, kLastCourseRow, 9);
}

// Road rows from `first` to `last`, each to hold `value`.
ByteValues RowValues(int first, int last, int value) {
    ByteValues values;
    for (int row = first; row <= last; ++row)
        values.push_back(RowValue(row, value));
    return values;
}

std::string_view View(const QByteArray& text) {
    return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
}

} // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(After)
Q_DECLARE_METATYPE(Target)

class EditorSelectionTest : public QObject {
    Q_OBJECT

  private slots:
    // A click or drag with Ctrl held selects the course rows from where it began to where the
    // pointer is, scrolling on past the grid's edges as a stroke does, and paints nothing: the
    // anchor stays where the selection began. Ctrl+Shift stretches the selection from the
    // anchor.
    void ctrlGesturesSelectRows_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("first"); // the selection, -1 for none
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QList<int>>("painted"); // rows painted with the left pick

        const auto row = [](const char* name, Steps steps, int first, int last, int anchor,
                            QList<int> painted = {}) {
            QTest::newRow(name) << steps << first << last << anchor << painted;
        };
        row("Ctrl+click: one row", {{Do::Show, 100}, {Do::CtrlClick, 105}}, 105, 105, 105);
        row("Ctrl+click with the right button", {{Do::Show, 100}, {Do::RightCtrlClick, 105}}, 105,
            105, 105);
        row("a second Ctrl+click selects its row alone",
            {{Do::Show, 100}, {Do::CtrlClick, 105}, {Do::CtrlClick, 102}}, 102, 102, 102);
        row("Ctrl+drag up",
            {{Do::Show, 100}, {Do::CtrlPress, 102}, {Do::MoveTo, 108}, {Do::Release}}, 102, 108,
            102);
        row("Ctrl+drag down",
            {{Do::Show, 100}, {Do::CtrlPress, 108}, {Do::MoveTo, 102}, {Do::Release}}, 102, 108,
            108);
        row("Ctrl+drag up, then back down past where it began",
            {{Do::Show, 100},
             {Do::CtrlPress, 105},
             {Do::MoveTo, 109},
             {Do::MoveTo, 101},
             {Do::Release}},
            101, 105, 105);
        row("Ctrl+drag scrolled on past the top for a second",
            {{Do::Show, 300},
             {Do::CtrlPress, 305},
             {Do::MovePast, 100},
             {Do::Hold, 1000},
             {Do::Release}},
            305, 410, 305);
        row("Ctrl+drag scrolled on past the bottom for a second",
            {{Do::Show, 300},
             {Do::CtrlPress, 305},
             {Do::MovePast, -100},
             {Do::Hold, 1000},
             {Do::Release}},
            200, 305, 305);
        row("Ctrl+drag scrolled on to the road's end: not the end rows",
            {{Do::Show, 700},
             {Do::CtrlPress, 705},
             {Do::MovePast, 100},
             {Do::Hold, 10'000},
             {Do::Release}},
            705, kLastCourseRow, 705);
        row("Ctrl+drag scrolled on to the road's start: not the start zone",
            {{Do::Show, 60},
             {Do::CtrlPress, 65},
             {Do::MovePast, -100},
             {Do::Hold, 10'000},
             {Do::Release}},
            kFirstCourseRow, 65, 65);
        row("the wheel turned during a Ctrl+drag",
            {{Do::Show, 100}, {Do::CtrlPress, 105}, {Do::Show, 130}, {Do::Release}}, 105, 135, 105);
        row("Ctrl+click on the start zone: nothing selected",
            {{Do::Show, 100}, {Do::CtrlClick, 105}, {Do::Show, 0}, {Do::CtrlClick, 3}}, -1, -1, 3);
        row("Ctrl+click on an end row: nothing selected",
            {{Do::Show, kRoadOffsetMax}, {Do::CtrlClick, 760}}, -1, -1, 760);
        row("Ctrl+drag from the start zone into the course",
            {{Do::Show, 5}, {Do::CtrlPress, 5}, {Do::MoveTo, 15}, {Do::Release}}, kFirstCourseRow,
            15, 5);
        row("Ctrl+drag within the start zone: nothing selected",
            {{Do::Show, 0}, {Do::CtrlPress, 2}, {Do::MoveTo, 8}, {Do::Release}}, -1, -1, 2);
        row("Ctrl+Shift+click from a click's anchor",
            {{Do::Show, 100}, {Do::Click, 101}, {Do::CtrlShiftClick, 109}}, 101, 109, 101, {101});
        row("Ctrl+Shift+click again stretches from the same anchor",
            {{Do::Show, 100},
             {Do::CtrlClick, 105},
             {Do::CtrlShiftClick, 109},
             {Do::CtrlShiftClick, 101}},
            101, 105, 105);
        row("Ctrl+Shift+click across a scroll",
            {{Do::Show, 100}, {Do::CtrlClick, 105}, {Do::Show, 300}, {Do::CtrlShiftClick, 305}},
            105, 305, 105);
        row("Ctrl+Shift+click without an anchor: a Ctrl+click",
            {{Do::Show, 100}, {Do::CtrlShiftClick, 105}}, 105, 105, 105);
        row("Ctrl+Shift+click from an anchor in the start zone",
            {{Do::Show, 5}, {Do::MiddleClick, 6}, {Do::CtrlShiftClick, 14}}, kFirstCourseRow, 14,
            6);
        row("Ctrl+Shift+drag goes on from the anchor",
            {{Do::Show, 100},
             {Do::CtrlClick, 101},
             {Do::CtrlShiftPress, 104},
             {Do::MoveTo, 108},
             {Do::Release}},
            101, 108, 101);
        row("Ctrl+Shift+click from where a stroke ended",
            {{Do::Show, 100},
             {Do::Press, 101},
             {Do::MoveTo, 103},
             {Do::Release},
             {Do::CtrlShiftClick, 108}},
            103, 108, 103, {101, 102, 103});
        row("a Ctrl+click with the middle button is a middle click",
            {{Do::Show, 100}, {Do::CtrlClick, 105}, {Do::MiddleCtrlClick, 108}}, -1, -1, 108);
    }
    void ctrlGesturesSelectRows() {
        QFETCH(Steps, steps);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, anchor);
        QFETCH(QList<int>, painted);

        Session session;
        for (const Step& step : steps)
            session.Take(step);
        const Editor& editor = session.editor;
        QVERIFY(!editor.StrokeButton());
        QCOMPARE(StretchText(editor.Selection()), StretchText(Stretch(first, last)));
        QCOMPARE(editor.Anchor(), RowOrNone(anchor));
        RoadImage expected = NewRoad();
        for (int row : painted)
            expected = PaintedRoad(row, row, 7, expected);
        COMPARE_IMAGES(editor.road(), expected);
        // Selecting is no step; only the paints are.
        QCOMPARE(editor.CanUndo(), !painted.isEmpty());
    }

    // While the pointer is held, the selection follows it; a stroke of Ctrl is no stroke of
    // paint, so the button held paints nowhere it goes.
    void aCtrlDragSelectsAsItGoes() {
        Session session;
        session.Take({Do::Show, 100});
        session.Take({Do::CtrlPress, 103});
        QCOMPARE(session.editor.StrokeButton(), std::optional(PickButton::Left));
        for (int row : {104, 107, 110, 100}) {
            session.Take({Do::MoveTo, row});
            QCOMPARE(StretchText(session.editor.Selection()),
                     StretchText(CourseRowsBetween(103, row)));
        }
        session.Take({Do::MovePast, 50});
        QVERIFY(session.editor.ScrollingOn());
        session.Take({Do::Hold, 500});
        QCOMPARE(StretchText(session.editor.Selection()),
                 StretchText(RowStretch{103, session.editor.view().RoadOffset + 10}));
        COMPARE_IMAGES(session.editor.road(), NewRoad());
    }

    // A press with Ctrl on the pick or palette grid is a plain press there.
    void ctrlOnTheOtherGridsIsAPlainPress() {
        Editor editor;
        editor.ChooseColour(Red);
        editor.CtrlPress(Grid::Palette, CellCentre(Grid::Palette, 3, 0), PickButton::Left, At(0));
        editor.Release(PickButton::Left, CellCentre(Grid::Palette, 3, 0), At(0));
        COMPARE_IMAGES(editor.road(),
                       WithBytes(NewRoad(), {CellValue(5, 3, EncodeCell(Red, false))}));
        editor.CtrlShiftPress(Grid::Pick, CellCentre(Grid::Pick, 0, 3), PickButton::Right, At(1));
        editor.Release(PickButton::Right, CellCentre(Grid::Pick, 0, 3), At(1));
        QCOMPARE(editor.view().RightPick, 7);
        QVERIFY(!editor.Selection());
    }

    // A paint, "Ins>" and "<Del", a paste, Escape and a load clear a selection; what changes
    // no road row, and undo and redo, leave it.
    void whatClearsASelection_data() {
        QTest::addColumn<After>("after");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("a click") << After::Click << true;
        QTest::newRow("a right click") << After::RightClick << true;
        QTest::newRow("a middle click") << After::MiddleClick << true;
        QTest::newRow("a Shift+click") << After::ShiftClick << true;
        QTest::newRow("a stroke") << After::Stroke << true;
        QTest::newRow("a click by its visual row") << After::ClickByVisualRow << true;
        QTest::newRow("Ins>") << After::Insert << true;
        QTest::newRow("<Del") << After::Delete << true;
        QTest::newRow("a paste") << After::Paste << true;
        QTest::newRow("a paste that changes nothing") << After::SamePaste << true;
        QTest::newRow("Escape") << After::Escape << true;
        QTest::newRow("Escape during a Ctrl+drag") << After::EscapeDuringACtrlDrag << true;
        QTest::newRow("a load") << After::Load << true;
        QTest::newRow("a failed load") << After::FailedLoad << true;
        QTest::newRow("an undo") << After::Undo << false;
        QTest::newRow("a redo") << After::Redo << false;
        QTest::newRow("the road bar moved") << After::BarMoved << false;
        QTest::newRow("a palette click") << After::PaletteClick << false;
        QTest::newRow("a palette click with Ctrl") << After::CtrlPaletteClick << false;
        QTest::newRow("a pick") << After::PickClick << false;
        QTest::newRow("a stripe") << After::Stripe << false;
        QTest::newRow("a title stored") << After::Title << false;
        QTest::newRow("a time stored") << After::Time << false;
        QTest::newRow("a save's completion") << After::SaveCompletion << false;
        QTest::newRow("a page change") << After::PageChange << false;
        QTest::newRow("a copy") << After::Copy << false;
        QTest::newRow("a paste of garbage") << After::RefusedPaste << false;
    }
    void whatClearsASelection() {
        QFETCH(After, after);
        QFETCH(bool, cleared);

        Session session;
        Editor& editor = session.editor;
        editor.StepStripe(0); // a step to undo, and one to redo
        editor.StepStripe(1);
        editor.Undo();
        session.Select(102, 108);
        const auto click = [&](PickButton button) {
            editor.Press(Grid::Road, session.AtRow(105), button, At(0));
            editor.Release(button, session.AtRow(105), At(0));
        };
        switch (after) {
        case After::Click:
            click(PickButton::Left);
            break;
        case After::RightClick:
            click(PickButton::Right);
            break;
        case After::MiddleClick:
            click(PickButton::Middle);
            break;
        case After::ShiftClick:
            editor.ShiftPress(Grid::Road, session.AtRow(110), PickButton::Left, At(0));
            editor.Release(PickButton::Left, session.AtRow(110), At(0));
            break;
        case After::Stroke:
            session.Take({Do::Press, 104});
            session.Take({Do::MoveTo, 106});
            session.Take({Do::Release});
            break;
        case After::ClickByVisualRow:
            editor.PaintRoadRowAt(3, PickButton::Left);
            break;
        case After::Insert:
            editor.InsertRow();
            break;
        case After::Delete:
            editor.DeleteRow();
            break;
        case After::Paste:
            editor.Paste("road 5: 7\n");
            break;
        case After::SamePaste:
            editor.Paste("road 5: 0\n");
            break;
        case After::Escape:
            editor.CancelStroke();
            break;
        case After::EscapeDuringACtrlDrag:
            session.Take({Do::CtrlPress, 103});
            session.Take({Do::MoveTo, 106});
            editor.CancelStroke();
            break;
        case After::Load:
            editor.Load(NewRoad().bytes());
            break;
        case After::FailedLoad:
            editor.Load(std::nullopt);
            break;
        case After::Undo:
            editor.Undo();
            break;
        case After::Redo:
            editor.Redo();
            break;
        case After::BarMoved:
            session.Show(400);
            break;
        case After::PaletteClick:
            editor.PaintPaletteCellAt(2, 0);
            break;
        case After::CtrlPaletteClick:
            editor.CtrlPress(Grid::Palette, CellCentre(Grid::Palette, 2, 0), PickButton::Left,
                             At(0));
            editor.Release(PickButton::Left, CellCentre(Grid::Palette, 2, 0), At(0));
            break;
        case After::PickClick:
            editor.PickAt(2, PickButton::Right);
            break;
        case After::Stripe:
            editor.StepStripe(4);
            break;
        case After::Title:
            editor.StoreText(TextField::RoadName, U"bend");
            break;
        case After::Time:
            editor.StoreTime(1, 2, 3);
            break;
        case After::SaveCompletion:
            editor.CompleteForSave();
            break;
        case After::PageChange:
            editor.EndStroke();
            break;
        case After::Copy:
            QVERIFY(editor.CopyText());
            break;
        case After::RefusedPaste:
            editor.Paste("hello world\n");
            break;
        }
        QCOMPARE(StretchText(editor.Selection()),
                 StretchText(cleared ? std::nullopt : std::optional(RowStretch{102, 108})));
    }

    // The copy is the selected rows' lines exactly as brevalt-road's dump writes them, lowest
    // first; without a selection there is nothing to copy.
    void theCopyIsTheDumpsLinesOfTheSelectedRows_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("first"); // the selection, -1 for none
        QTest::addColumn<int>("last");
        QTest::addColumn<QByteArray>("text"); // null: nothing to copy
        const Change none = [](RoadImage&) {
        };
        QTest::newRow("one row") << SetByte(RoadRowAt(120), 35) << 120 << 120
                                 << QByteArray("road 120: 7\n");
        QTest::newRow("a stretch, across a scroll")
            << SetBytes({{RoadRowAt(100), 5}, {RoadRowAt(102), 215}, {RoadRowAt(130), 10}}) << 100
            << 130 << [] {
                   QByteArray lines = "road 100: 1\nroad 101: 0\nroad 102: 43\n";
                   for (int row = 103; row < 130; ++row)
                       lines += "road " + QByteArray::number(row) + ": 0\n";
                   return lines + "road 130: 2\n";
               }();
        QTest::newRow("raw values")
            << SetBytes({{RoadRowAt(300), 7}, {RoadRowAt(301), 220}, {RoadRowAt(302), 255}}) << 300
            << 302 << QByteArray("road 300: 0x07\nroad 301: 0xdc\nroad 302: 0xff\n");
        QTest::newRow("the course's first row, not the start zone below it")
            << SetBytes({{RoadRowAt(9), 30}, {RoadRowAt(10), 30}}) << kFirstCourseRow
            << kFirstCourseRow << QByteArray("road 10: 6\n");
        QTest::newRow("the course's top rows")
            << none << 758 << kLastCourseRow << QByteArray("road 758: 0\nroad 759: 0\n");
        QTest::newRow("no selection") << SetByte(RoadRowAt(120), 35) << -1 << -1 << QByteArray();
    }
    void theCopyIsTheDumpsLinesOfTheSelectedRows() {
        QFETCH(Change, change);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QByteArray, text);

        Session session;
        RoadImage road = NewRoad();
        change(road);
        session.editor.SetRoad(road);
        if (first >= 0)
            session.Select(first, last);
        const std::optional<std::string> copied = session.editor.CopyText();
        QCOMPARE(copied.has_value(), !text.isNull());
        if (copied)
            QCOMPARE(QByteArray::fromStdString(*copied), text);
    }

    // A paste lays the road rows a text gives over the course upward from the target row,
    // keeping their spacing and leaving the rows between as they are, inside the course only,
    // as one step; it clears the selection and sets the anchor just above the rows pasted. A
    // text the text form refuses, or one without road rows, changes nothing.
    void aPasteLaysTheRowsFromTheTarget_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("from"); // the anchor: where the selection begins, or alone
        QTest::addColumn<int>("to");   // where the selection stretches to
        QTest::addColumn<ByteValues>("written");
        QTest::addColumn<int>("anchor"); // after the paste; -1: refused, all as before

        const auto row = [](const char* name, const char* text, Target target, int from, int to,
                            ByteValues written, int anchor) {
            QTest::newRow(name) << QByteArray(text) << target << from << to << written << anchor;
        };
        const auto refused = [](const char* name, const char* text) {
            QTest::newRow(name) << QByteArray(text) << Target::Selection << 200 << 210
                                << ByteValues{} << -1;
        };
        row("one row onto the selected row", "road 5: 7\n", Target::Selection, 200, 200,
            {RowValue(200, 35)}, 201);
        row("rows with gaps keep their spacing", "road 50: 1\nroad 52: 2\nroad 55: 3\n",
            Target::Anchor, 300, 0, {RowValue(300, 5), RowValue(302, 10), RowValue(305, 15)}, 306);
        row("rows out of order", "road 55: 3\nroad 50: 1\nroad 52: 2\n", Target::Anchor, 300, 0,
            {RowValue(300, 5), RowValue(302, 10), RowValue(305, 15)}, 306);
        row("a range and a row", "road 10-14: 8\nroad 16: 0\n", Target::Anchor, 100, 0,
            Joined({RowValues(100, 104, 40), {RowValue(106, 0)}}), 107);
        row("from the lowest selected row, the rest of the selection left", "road 0-2: 5\n",
            Target::Selection, 500, 520, RowValues(500, 502, 25), 503);
        row("from the lowest row of a selection made downward", "road 0-2: 5\n", Target::Selection,
            520, 500, RowValues(500, 502, 25), 503);
        row("over the course's top: the end rows stay", "road 100-109: 6\n", Target::Anchor, 755, 0,
            RowValues(755, kLastCourseRow, 30), kLastRoadRow);
        row("from the start zone: the rows landing there are left out", "road 0-9: 7\n",
            Target::Anchor, 5, 0, RowValues(kFirstCourseRow, 14, 35), 15);
        row("from an end row: nothing lands in the course", "road 0-9: 7\n", Target::Anchor, 760, 0,
            {}, kLastRoadRow);
        row("without a selection or an anchor: from the first course row", "road 3: 1\nroad 4: 2\n",
            Target::Nothing, 0, 0, {RowValue(10, 5), RowValue(11, 10)}, 12);
        row("raw values", "road 1: 0xdc\nroad 2: 0x07\n", Target::Anchor, 400, 0,
            {RowValue(400, 220), RowValue(401, 7)}, 402);
        row("a dump's lines with the rest of the text around them",
            "brevalt road text 1\ntitle: \"NIGHT RUN\"\nboost: red\n\n# the bend\nroad 120: 7\n"
            "road 121: 8\npalette 5: red red red red red\n",
            Target::Anchor, 600, 0, {RowValue(600, 35), RowValue(601, 40)}, 602);
        row("the rows as they are: no change, but it moves on", "road 1-3: 9\n", Target::Selection,
            300, 310, {}, 303);
        refused("garbage", "hello world\n");
        refused("a refused line among good ones", "road 5: 7\nroad 800: 1\n");
        refused("a road row given twice", "road 5: 1\nroad 5: 2\n");
        refused("a text without road lines", "title: \"X\"\n# nothing else\n");
        refused("no text", "");
        refused("the text of another version", "brevalt road text 2\nroad 5: 1\n");
        refused("a merge's conflict markers",
                "<<<<<<< ours\nroad 5: 1\n=======\nroad 5: 2\n>>>>>>> theirs\n");
    }
    void aPasteLaysTheRowsFromTheTarget() {
        QFETCH(QByteArray, text);
        QFETCH(Target, target);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(ByteValues, written);
        QFETCH(int, anchor);

        Session session;
        Editor& editor = session.editor;
        editor.SetRoad(CoursePainted());
        switch (target) {
        case Target::Selection:
            session.Select(from, to);
            break;
        case Target::Anchor:
            session.AnchorOn(from);
            break;
        case Target::Nothing:
            break;
        }
        const RoadImage before = editor.road();
        const std::optional<RowStretch> selection = editor.Selection();
        const std::optional<int> anchorBefore = editor.Anchor();
        QVERIFY(!editor.CanUndo());

        editor.Paste(View(text));
        const RoadImage expected = WithBytes(before, written);
        COMPARE_IMAGES(editor.road(), expected);
        if (anchor < 0) {
            QCOMPARE(StretchText(editor.Selection()), StretchText(selection));
            QCOMPARE(editor.Anchor(), anchorBefore);
        } else {
            QVERIFY(!editor.Selection());
            QCOMPARE(editor.Anchor(), std::optional(anchor));
        }
        // One step, when it changed the road.
        QCOMPARE(editor.CanUndo(), expected != before);
        if (expected != before) {
            editor.Undo();
            COMPARE_IMAGES(editor.road(), before);
            QVERIFY(!editor.CanUndo());
            editor.Redo();
            COMPARE_IMAGES(editor.road(), expected);
            QVERIFY(!editor.CanRedo());
        }
    }

    // Copied, a stretch pastes back exactly, wherever it goes; pasted again and again, it is
    // laid again above itself each time, each paste one step.
    void aStretchCopiedPastesAgainAndAgainAboveItself() {
        Session session;
        Editor& editor = session.editor;
        RoadImage road = CoursePainted();
        const int pattern[] = {5, 0, 215, 7, 20};
        for (int i = 0; i < 5; ++i)
            road.RoadRow(100 + i) = static_cast<Byte>(pattern[i]);
        editor.SetRoad(road);
        session.Select(100, 104);
        const std::optional<std::string> copied = editor.CopyText();
        QVERIFY(copied);
        session.ShowRow(300);
        session.Take({Do::CtrlClick, 300});
        for (int paste = 0; paste < 10; ++paste)
            editor.Paste(*copied);
        RoadImage expected = road;
        for (int row = 300; row < 350; ++row)
            expected.RoadRow(row) = static_cast<Byte>(pattern[(row - 300) % 5]);
        COMPARE_IMAGES(editor.road(), expected);
        QCOMPARE(editor.Anchor(), std::optional(350));
        int steps = 0;
        while (editor.CanUndo()) {
            editor.Undo();
            ++steps;
        }
        QCOMPARE(steps, 10);
        COMPARE_IMAGES(editor.road(), road);
    }

    // A paste whose rows are all out of the road grid's view brings the nearest into view, as an
    // undo does; one in view leaves the grid where it is.
    void aPasteOutOfViewBringsItIntoView_data() {
        QTest::addColumn<int>("shown");  // the grid's offset at the paste
        QTest::addColumn<int>("offset"); // afterwards
        QTest::newRow("below the grid") << 400 << 107;
        QTest::newRow("above the grid") << 20 << 95;
        QTest::newRow("in view") << 100 << 100;
    }
    void aPasteOutOfViewBringsItIntoView() {
        QFETCH(int, shown);
        QFETCH(int, offset);
        Session session;
        session.AnchorOn(105);
        session.Show(shown);
        session.editor.Paste("road 1-3: 7\n"); // rows 105-107
        QCOMPARE(session.editor.view().RoadOffset, offset);
    }

    // During a stroke a paste does nothing: the stroke is one step, the paste none.
    void aPasteDuringAStrokeDoesNothing() {
        Session session;
        session.Take({Do::Show, 100});
        session.Take({Do::Press, 102});
        session.editor.Paste("road 0-20: 9\n");
        session.Take({Do::MoveTo, 104});
        session.Take({Do::Release});
        COMPARE_IMAGES(session.editor.road(), PaintedRoad(102, 104, 7));
        session.editor.Undo();
        COMPARE_IMAGES(session.editor.road(), NewRoad());
        QVERIFY(!session.editor.CanUndo());
    }
};

QTEST_GUILESS_MAIN(EditorSelectionTest)
#include "editor_selection_test.moc"
