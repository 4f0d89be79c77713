// The road's history in the editor, without a window: every kind of step undone and redone,
// what is no step, the limit, the grid brought to what changed, Escape during each kind of
// stroke, and Shift+click's stretch from its anchor.

#include "editor.h"
#include "editor_support.h"
#include "image_support.h"
#include "new_road.h"
#include "road_rules.h"
#include "stroke_support.h"

#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Shows road row `row` in the road grid's visual row 5.
void ShowRoadRowInTheMiddle(Editor& editor, int row) {
    editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, row - 5));
}

// Ctrl+Z and Ctrl+Shift+Z as the user sees them: whether the road changed. Every step changes
// the road, so each is true exactly when a step was taken back or made again.
bool Undone(Editor& editor) {
    const RoadImage before = editor.road();
    editor.Undo();
    return editor.road() != before;
}
bool Redone(Editor& editor) {
    const RoadImage before = editor.road();
    editor.Redo();
    return editor.road() != before;
}

// A click: a press and its release at one place.
void Click(Editor& editor, Grid grid, GridPoint point, PickButton button = PickButton::Left) {
    editor.Press(grid, point, button, At(0));
    editor.Release(button, point, At(0));
}
void ShiftClick(Editor& editor, GridPoint point, PickButton button = PickButton::Left) {
    editor.ShiftPress(Grid::Road, point, button, At(0));
    editor.Release(button, point, At(0));
}

// Each kind of action the history keeps a step of.
enum class Step {
    PaletteClick,
    PaletteStroke,
    RoadClick,
    RoadStroke,
    ShiftClick,
    Insert,
    Delete,
    Bright,
    Boost,
    Stripe,
    Title,
    Author,
    Time,
    Load,
    SaveCompletion,
};

void Take(Step step, Editor& editor) {
    switch (step) {
    case Step::PaletteClick:
        editor.ChooseColour(Red);
        Click(editor, Grid::Palette, CellCentre(Grid::Palette, 3, 0));
        return;
    case Step::PaletteStroke:
        editor.ChooseColour(Green);
        editor.Press(Grid::Palette, CellCentre(Grid::Palette, 0, 0), PickButton::Left, At(0));
        editor.MovePointer(CellCentre(Grid::Palette, 4, 0), At(1));
        editor.Release(PickButton::Left, CellCentre(Grid::Palette, 4, 0), At(2));
        return;
    case Step::RoadClick:
        Click(editor, Grid::Road, RoadRow(5), PickButton::Left);
        return;
    case Step::RoadStroke:
        // Up past the top edge: the road scrolls on a hundred rows under the stroke.
        editor.Press(Grid::Road, RoadRow(5), PickButton::Right, At(0));
        editor.MovePointer({80, -100}, At(0));
        editor.ScrollOn(At(1000));
        editor.Release(PickButton::Right, {80, -100}, At(1000));
        return;
    case Step::ShiftClick:
        // From the anchor the test's set-up clicked.
        ShiftClick(editor, RoadRow(0));
        return;
    case Step::Insert:
        editor.InsertRow();
        return;
    case Step::Delete:
        editor.DeleteRow();
        return;
    case Step::Bright:
        editor.SwitchBrightAt(0);
        return;
    case Step::Boost:
        editor.ChooseBoostColour(Blue);
        return;
    case Step::Stripe:
        editor.StepStripe(5);
        return;
    case Step::Title:
        editor.StoreText(TextField::RoadName, U"go");
        return;
    case Step::Author:
        editor.StoreText(TextField::Author, U"someone else");
        return;
    case Step::Time:
        editor.StoreTime(1, 3, 7);
        return;
    case Step::Load: {
        RoadImage file = PaintedRoad(10, 500, 9);
        file.PaletteCell(9, 0) = 0xFF; // normalised on the way in
        editor.Load(file.bytes());
        return;
    }
    case Step::SaveCompletion:
        editor.CompleteForSave();
        return;
    }
    QFAIL("a step the test does not know");
}

// Actions that change no byte.
enum class NoStep {
    EmptyRowClick,
    RefusedPaint,
    MiddleClick,
    StartZoneClick,
    PickStroke,
    FailedLoad,
    SecondSave,
    SameTitle,
    SameTime,
    InsertInTheStartZone,
    BarMoved,
};

// How a road stroke ends, and what comes after.
enum class Ending { Release, Escape, PageChange, ThenFailedLoad, ThenUndo };

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(NoStep)
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(brevalt::Grid)
Q_DECLARE_METATYPE(brevalt::GridPoint)
Q_DECLARE_METATYPE(brevalt::PickButton)

class EditorHistoryTest : public QObject {
    Q_OBJECT

  private slots:
    // Each kind of step is undone to the road before it and redone to the road after it; the
    // view stays as the user left it.
    void everyKindOfStepIsUndoneAndRedone_data() {
        QTest::addColumn<Step>("step");
        QTest::newRow("palette click") << Step::PaletteClick;
        QTest::newRow("palette stroke") << Step::PaletteStroke;
        QTest::newRow("road click") << Step::RoadClick;
        QTest::newRow("road stroke, scrolled on") << Step::RoadStroke;
        QTest::newRow("Shift+click") << Step::ShiftClick;
        QTest::newRow("Ins>") << Step::Insert;
        QTest::newRow("<Del") << Step::Delete;
        QTest::newRow("Bright") << Step::Bright;
        QTest::newRow("boost radio") << Step::Boost;
        QTest::newRow("stripe") << Step::Stripe;
        QTest::newRow("title stored") << Step::Title;
        QTest::newRow("author line stored") << Step::Author;
        QTest::newRow("time stored") << Step::Time;
        QTest::newRow("load") << Step::Load;
        QTest::newRow("a save's completion") << Step::SaveCompletion;
    }
    void everyKindOfStepIsUndoneAndRedone() {
        QFETCH(Step, step);

        Editor editor;
        // A painted course, seen from its middle, for the road's own steps to act on.
        editor.SetRoad(PaintedRoad(10, 300, 7));
        ShowRoadRowInTheMiddle(editor, 150);
        const RoadImage painted = editor.road();
        Click(editor, Grid::Road, RoadRow(10)); // one step, and the anchor, on road row 145
        const RoadImage before = editor.road();
        Take(step, editor);
        const RoadImage after = editor.road();
        QVERIFY(after != before);
        const ViewState view = editor.view();

        QVERIFY(Undone(editor));
        COMPARE_IMAGES(editor.road(), before);
        QVERIFY(Undone(editor));
        COMPARE_IMAGES(editor.road(), painted);
        QVERIFY(!Undone(editor));
        QVERIFY(Redone(editor));
        COMPARE_IMAGES(editor.road(), before);
        QVERIFY(Redone(editor));
        COMPARE_IMAGES(editor.road(), after);
        QVERIFY(!Redone(editor));
        QVERIFY(Undone(editor));
        QVERIFY(Redone(editor));
        COMPARE_IMAGES(editor.road(), after);
        // Every changed row was in view, or the step was no road rows': the view is the same.
        QCOMPARE(editor.view().LeftPick, view.LeftPick);
        QCOMPARE(editor.view().SelectedColour, view.SelectedColour);
    }

    // An action that changes no byte is no step.
    void actionsThatChangeNothingAreNoStep_data() {
        QTest::addColumn<NoStep>("action");
        QTest::newRow("a click on the empty row") << NoStep::EmptyRowClick;
        QTest::newRow("a paint the row's rule refuses") << NoStep::RefusedPaint;
        QTest::newRow("a middle click on a road row") << NoStep::MiddleClick;
        QTest::newRow("a click in the start zone") << NoStep::StartZoneClick;
        QTest::newRow("a pick stroke") << NoStep::PickStroke;
        QTest::newRow("a failed load") << NoStep::FailedLoad;
        QTest::newRow("a second save in a row") << NoStep::SecondSave;
        QTest::newRow("the title stored as it was") << NoStep::SameTitle;
        QTest::newRow("the time stored as it was") << NoStep::SameTime;
        QTest::newRow("Ins> in the start zone") << NoStep::InsertInTheStartZone;
        QTest::newRow("a bar moved") << NoStep::BarMoved;
    }
    void actionsThatChangeNothingAreNoStep() {
        QFETCH(NoStep, action);

        Editor editor;
        editor.CompleteForSave();
        QVERIFY(Undone(editor)); // the completion was one step; now it can be redone
        QVERIFY(Redone(editor));
        QVERIFY(Undone(editor));
        const RoadImage road = editor.road();
        switch (action) {
        case NoStep::EmptyRowClick:
            editor.PaintPaletteCellAt(2, 5);
            break;
        case NoStep::RefusedPaint:
            editor.ChooseColour(Black);
            Click(editor, Grid::Palette, CellCentre(Grid::Palette, 0, 4)); // the start pair
            break;
        case NoStep::MiddleClick:
            ShowRoadRowInTheMiddle(editor, 100);
            Click(editor, Grid::Road, RoadRow(5), PickButton::Middle);
            break;
        case NoStep::StartZoneClick:
            Click(editor, Grid::Road, RoadRow(8));
            break;
        case NoStep::PickStroke:
            editor.Press(Grid::Pick, CellCentre(Grid::Pick, 0, 10), PickButton::Right, At(0));
            editor.MovePointer(CellCentre(Grid::Pick, 0, 0), At(1));
            editor.Release(PickButton::Right, CellCentre(Grid::Pick, 0, 0), At(2));
            QCOMPARE(editor.view().RightPick, 10);
            break;
        case NoStep::FailedLoad:
            editor.Load(std::nullopt);
            break;
        case NoStep::SecondSave:
            QVERIFY(Redone(editor));
            editor.CompleteForSave();
            QVERIFY(Undone(editor));
            QCOMPARE(editor.road(), road);
            QVERIFY(!Undone(editor));
            return;
        case NoStep::SameTitle:
            editor.StoreText(TextField::RoadName, U"my road");
            break;
        case NoStep::SameTime:
            editor.StoreTime(2, 0, 0);
            break;
        case NoStep::InsertInTheStartZone:
            editor.InsertRow();
            break;
        case NoStep::BarMoved:
            editor.MoveBar(Grid::Road, 0);
            break;
        }
        COMPARE_IMAGES(editor.road(), road);
        // The redo of the completion is still there: nothing new was recorded.
        QVERIFY(editor.CanRedo());
        QVERIFY(!editor.CanUndo());
    }

    void aNewStepForgetsWhatWasUndone() {
        Editor editor;
        editor.StepStripe(0);
        editor.StepStripe(1);
        QVERIFY(Undone(editor));
        QVERIFY(editor.CanRedo());
        editor.StepStripe(2);
        QVERIFY(!editor.CanRedo());
        QVERIFY(!Redone(editor));
        QVERIFY(Undone(editor));
        QVERIFY(Undone(editor));
        COMPARE_IMAGES(editor.road(), NewRoad());
    }

    // Ten thousand steps are kept; the step before them goes.
    void theHistoryKeepsTenThousandSteps() {
        Editor editor;
        editor.StepStripe(0);
        const RoadImage afterFirst = editor.road();
        for (std::size_t step = 1; step <= kHistorySteps; ++step)
            editor.StepStripe(static_cast<int>(step % kTextColourCount));
        std::size_t undone = 0;
        while (Undone(editor))
            ++undone;
        QCOMPARE(undone, kHistorySteps);
        COMPARE_IMAGES(editor.road(), afterFirst);
    }

    void undoAndRedoWaitForAStrokesEnd() {
        Editor editor;
        editor.StepStripe(0);
        editor.StepStripe(1);
        editor.Undo();
        editor.Press(Grid::Road, RoadRow(0), PickButton::Left, At(0));
        const RoadImage road = editor.road();
        QVERIFY(!Undone(editor));
        QVERIFY(!Redone(editor));
        COMPARE_IMAGES(editor.road(), road);
        // Both steps wait for the stroke's end.
        QVERIFY(editor.CanUndo());
        QVERIFY(editor.CanRedo());
    }

    // Undone or redone, a step whose road rows the road grid does not show scrolls the grid
    // the least way that shows the nearest of them, the lower one of two as near.
    void undoBringsTheNearestChangedRowIntoView_data() {
        QTest::addColumn<QList<int>>("changedRows");
        QTest::addColumn<int>("offset"); // where the grid is when the step is undone
        QTest::addColumn<int>("shown");  // where it is afterwards

        QTest::newRow("one in view") << QList<int>{100, 400} << 395 << 395;
        QTest::newRow("below the grid") << QList<int>{100, 120} << 400 << 120;
        QTest::newRow("above the grid") << QList<int>{500, 520} << 100 << 490;
        QTest::newRow("as near either way: the lower") << QList<int>{195, 215} << 200 << 195;
        QTest::newRow("nearer above") << QList<int>{194, 215} << 200 << 205;
        QTest::newRow("the end rows") << QList<int>{761} << 0 << kRoadOffsetMax;
        QTest::newRow("the start zone") << QList<int>{0} << kRoadOffsetMax << 0;
        QTest::newRow("only the palette") << QList<int>{} << 300 << 300;
    }
    void undoBringsTheNearestChangedRowIntoView() {
        QFETCH(QList<int>, changedRows);
        QFETCH(int, offset);
        QFETCH(int, shown);

        RoadImage file = NewRoad();
        file.PaletteCell(20, 0) = EncodeCell(White, true);
        for (int row : changedRows)
            file.RoadRow(row) = RowOffsetOf(30);
        Editor editor;
        editor.Load(file.bytes());
        for (bool redo : {false, true}) {
            editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, offset));
            QVERIFY(redo ? Redone(editor) : Undone(editor));
            QCOMPARE(editor.view().RoadOffset, shown);
        }
    }

    // Escape during a stroke takes back all it did, the press's own paint and pick included,
    // and records no step; the grid stays where the stroke left it, and the pointer paints no
    // more.
    void escapeCancelsAStroke_data() {
        QTest::addColumn<Grid>("grid");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QList<GridPoint>>("places");
        QTest::addColumn<int>("offset"); // the road grid's, after the stroke
        QTest::newRow("road") << Grid::Road << false << QList<GridPoint>{RoadRow(8), RoadRow(1)}
                              << 100;
        QTest::newRow("road, scrolled on past the top")
            << Grid::Road << false << QList<GridPoint>{RoadRow(8), {80, -100}} << 200;
        QTest::newRow("road, after a Shift+press")
            << Grid::Road << true << QList<GridPoint>{RoadRow(8), RoadRow(9)} << 100;
        QTest::newRow("pick") << Grid::Pick << false
                              << QList<GridPoint>{CellCentre(Grid::Pick, 0, 2),
                                                  CellCentre(Grid::Pick, 0, 6)}
                              << 100;
        QTest::newRow("palette") << Grid::Palette << false
                                 << QList<GridPoint>{CellCentre(Grid::Palette, 0, 0),
                                                     CellCentre(Grid::Palette, 4, 0)}
                                 << 100;
    }
    void escapeCancelsAStroke() {
        QFETCH(Grid, grid);
        QFETCH(bool, shift);
        QFETCH(QList<GridPoint>, places);
        QFETCH(int, offset);

        Editor editor = EditorWithPicks(5, 9);
        editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, 100));
        Click(editor, Grid::Road, RoadRow(0)); // a step, and the anchor at row 110
        editor.ChooseColour(Yellow);
        const RoadImage road = editor.road();
        const ViewState view = editor.view();
        if (shift)
            editor.ShiftPress(grid, places[0], PickButton::Right, At(0));
        else
            editor.Press(grid, places[0],
                         grid == Grid::Palette ? PickButton::Left : PickButton::Right, At(0));
        editor.MovePointer(places[1], At(0));
        editor.ScrollOn(At(1000));
        QVERIFY(editor.road() != road || editor.view().RightPick != view.RightPick);

        editor.CancelStroke();
        COMPARE_IMAGES(editor.road(), road);
        QCOMPARE(editor.view().RightPick, view.RightPick);
        QCOMPARE(editor.view().RoadOffset, offset);
        QVERIFY(!editor.StrokeButton());
        const ViewState cancelled = editor.view();
        editor.MovePointer(places[0], At(2000));
        editor.Release(PickButton::Right, places[0], At(2000));
        COMPARE_IMAGES(editor.road(), road);
        QCOMPARE(editor.view(), cancelled);
        // The click before is the last step.
        QVERIFY(Undone(editor));
        COMPARE_IMAGES(editor.road(), NewRoad());
        // Without a stroke Escape changes nothing.
        const ViewState undone = editor.view();
        editor.CancelStroke();
        COMPARE_IMAGES(editor.road(), NewRoad());
        QCOMPARE(editor.view(), undone);
    }

    // Shift+click paints every course row from the anchor to the clicked row with the
    // button's pick, as one step; the anchor moves to the clicked row.
    void shiftClickPaintsFromTheAnchor_data() {
        QTest::addColumn<int>("anchorRow"); // clicked first; -1 for none
        QTest::addColumn<PickButton>("anchorButton");
        QTest::addColumn<int>("row"); // then Shift+clicked
        QTest::addColumn<PickButton>("button");
        QTest::addColumn<int>("first"); // the rows painted with the button's pick
        QTest::addColumn<int>("last");

        QTest::newRow("up from a left click")
            << 100 << PickButton::Left << 140 << PickButton::Left << 100 << 140;
        QTest::newRow("down, with the right button, from a middle click")
            << 140 << PickButton::Middle << 100 << PickButton::Right << 100 << 140;
        QTest::newRow("across the start zone from it")
            << 3 << PickButton::Left << 20 << PickButton::Left << 10 << 20;
        QTest::newRow("into the end rows")
            << 750 << PickButton::Right << 761 << PickButton::Left << 750 << 759;
        QTest::newRow("without an anchor: a click")
            << -1 << PickButton::Left << 140 << PickButton::Left << 140 << 140;
        QTest::newRow("with the middle button: nothing")
            << 100 << PickButton::Left << 140 << PickButton::Middle << 100 << 100;
    }
    void shiftClickPaintsFromTheAnchor() {
        QFETCH(int, anchorRow);
        QFETCH(PickButton, anchorButton);
        QFETCH(int, row);
        QFETCH(PickButton, button);
        QFETCH(int, first);
        QFETCH(int, last);

        Editor editor = EditorWithPicks(7, 9);
        RoadImage expected = NewRoad();
        if (anchorRow >= 0) {
            ShowRoadRowInTheMiddle(editor, std::clamp(anchorRow, 5, kRoadOffsetMax + 5));
            Click(editor, Grid::Road, RoadRow(editor.view().RoadOffset + 10 - anchorRow),
                  anchorButton);
            QCOMPARE(editor.Anchor(), std::optional(anchorRow));
            if (anchorButton != PickButton::Middle)
                expected =
                    PaintedRoad(anchorRow, anchorRow, anchorButton == PickButton::Left ? 7 : 9);
        }
        const RoadImage beforeShiftClick = editor.road();
        ShowRoadRowInTheMiddle(editor, std::clamp(row, 5, kRoadOffsetMax + 5));
        ShiftClick(editor, RoadRow(editor.view().RoadOffset + 10 - row), button);
        if (button != PickButton::Middle)
            expected = PaintedRoad(first, last, button == PickButton::Left ? 7 : 9, expected);
        COMPARE_IMAGES(editor.road(), expected);
        QCOMPARE(editor.Anchor(), std::optional(row));
        // One step.
        if (editor.road() != beforeShiftClick) {
            QVERIFY(Undone(editor));
            COMPARE_IMAGES(editor.road(), beforeShiftClick);
        }
    }

    // "Click row 10, scroll with the wheel, Shift+click row 84" paints exactly 75 rows.
    void aStretchAcrossAScroll() {
        Editor editor = EditorWithPicks(8, 0);
        ShowRoadRowInTheMiddle(editor, 19);
        Click(editor, Grid::Road, RoadRow(5)); // road row 19: course 10
        editor.MoveBar(Grid::Road, editor.BarPosition(Grid::Road) - 74);
        ShiftClick(editor, RoadRow(5)); // road row 93: course 84
        int painted = 0;
        for (int row = kFirstCourseRow; row <= kLastCourseRow; ++row)
            painted += editor.road().RoadRow(row) == RowOffsetOf(8);
        QCOMPARE(painted, 75);
    }

    // The anchor is where a road stroke ended: released, cancelled or ended by a page
    // change; a load clears it, whatever its outcome, and undo leaves it.
    void whereTheAnchorIs_data() {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<int>("anchor"); // -1 for none
        QTest::newRow("a stroke released") << Ending::Release << 123;
        QTest::newRow("a stroke cancelled") << Ending::Escape << 123;
        QTest::newRow("a stroke ended by a page change") << Ending::PageChange << 123;
        QTest::newRow("then a failed load") << Ending::ThenFailedLoad << -1;
        QTest::newRow("then an undo") << Ending::ThenUndo << 123;
    }
    void whereTheAnchorIs() {
        QFETCH(Ending, ending);
        QFETCH(int, anchor);

        Editor editor;
        QVERIFY(!editor.Anchor());
        editor.MoveBar(Grid::Road, BarPositionFor(Grid::Road, 113));
        editor.Press(Grid::Road, RoadRow(8), PickButton::Left, At(0)); // road row 115
        editor.MovePointer(RoadRow(0), At(1));                         // road row 123
        switch (ending) {
        case Ending::Escape:
            editor.CancelStroke();
            break;
        case Ending::PageChange:
            editor.EndStroke();
            break;
        case Ending::Release:
        case Ending::ThenFailedLoad:
        case Ending::ThenUndo:
            editor.Release(PickButton::Left, RoadRow(0), At(2));
            break;
        }
        if (ending == Ending::ThenFailedLoad)
            editor.Load(std::nullopt);
        if (ending == Ending::ThenUndo)
            QVERIFY(Undone(editor));
        QCOMPARE(editor.Anchor(), anchor < 0 ? std::nullopt : std::optional(anchor));
    }
};

QTEST_GUILESS_MAIN(EditorHistoryTest)
#include "editor_history_test.moc"
