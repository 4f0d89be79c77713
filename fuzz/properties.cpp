/*
 * Checks what the editor does after fuzzed actions. For each action, the road image or view state
 * is rebuilt from the state before, with only the bytes or fields that action may touch copied
 * from the state after. Any other difference is reported through FUZZ_CHECK. Further checks keep
 * the view offsets, picks and selection in range, read a copy back as road row lines against the
 * road, undo and redo a paste, keep palette bytes in normal form, test a finish completion for its
 * checker rows, its length and a repeat that changes nothing, and walk the whole undo history both
 * ways.
 */
#include "properties.h"

#include "check.h"
#include "finish.h"
#include "road_row_lines.h"

#include <algorithm>

namespace brevalt::fuzz {

namespace {

// Copies bytes first to last of `from` into `to`.
void CopySpan(const RoadImage& from, RoadImage& to, int first, int last) {
    // Both ends are inclusive, so first == last copies one byte, and last must be a valid index in
    // the image.
    std::copy(from.bytes().begin() + first, from.bytes().begin() + last + 1,
              to.bytes().begin() + first);
}

// `image` with the bytes that the action's rule owns taken from `from`. The start zone
// (road rows 0-9) and the empty palette row (palette row 0) belong to no rule.
RoadImage WithOwnBytes(const Action& action, bool inStroke, RoadImage image,
                       const RoadImage& from) {
    // Each helper overwrites `image`, which holds the state before the action, with the state
    // after over the owned span, so bytes outside every owned span keep their before values.
    const auto own = [&](int first, int last) {
        CopySpan(from, image, first, last);
    };
    const auto rowsPastStart = [&] {
        own(RoadRowAt(kFirstCourseRow), RoadRowAt(kLastRoadRow));
    };
    const auto paletteRows = [&] {
        own(PaletteCellAt(1, 0), PaletteCellAt(kPaletteRowCount - 1, kCellsPerRow - 1));
    };
    // What a stroke paints: road rows past the start zone, or palette rows 1-43.
    const auto stroke = [&] {
        rowsPastStart();
        paletteRows();
    };
    // Each case copies only the spans its rule may write. Kinds that copy nothing, such as
    // ChooseColour or Copy, leave `image` as the before state, so any change they make is
    // reported.
    switch (action.kind) {
    case ActionKind::ChooseBoost:
        own(kBoostColourAt, kBoostColourAt);
        break;
    case ActionKind::PaintPalette:
    case ActionKind::ToggleBright:
        paletteRows();
        break;
    case ActionKind::PaintRoad:
    case ActionKind::Insert:
    case ActionKind::Delete:
        rowsPastStart();
        break;
    // A paste stops at kLastCourseRow, while the other road actions own rows through kLastRoadRow.
    case ActionKind::Paste:
        own(RoadRowAt(kFirstCourseRow), RoadRowAt(kLastCourseRow));
        break;
    case ActionKind::StoreText:
        if (action.field == TextField::RoadName)
            own(kRoadNameAt, kRoadNameAt + kRoadNameWidth - 1);
        else
            own(kAuthorAt, kAuthorAt + kAuthorWidth - 1);
        break;
    case ActionKind::StepStripe:
        own(TextColourAt(action.value), TextColourAt(action.value));
        break;
    case ActionKind::StoreTime:
        own(kTimeMinutesAt, kTimeUnitsAt);
        break;
    // Save owns both bytes of the road length and the road rows past the start zone;
    // CheckCompletion checks a completion against these same spans.
    case ActionKind::Save:
        own(kRoadLengthAt, kRoadLengthAt + 1);
        rowsPastStart();
        break;
    case ActionKind::FailedLoad:
        // A failed load may rewrite every byte from the palette up to the road rows, but no road
        // row.
        own(kPaletteAt, kRowsAt - 1);
        break;
    // A press paints a road row at once, unless Ctrl makes it select; the palette waits for a
    // move or the release.
    case ActionKind::Press:
        if (action.grid == Grid::Road && !action.ctrl)
            rowsPastStart();
        break;
    case ActionKind::MovePointer:
    case ActionKind::Release:
    case ActionKind::ScrollOnTick:
    case ActionKind::PageChange:
    case ActionKind::ScrollPalette:
    case ActionKind::ScrollPick:
    case ActionKind::ScrollRoad:
    case ActionKind::StepRoad:
        if (inStroke)
            stroke();
        break;
    case ActionKind::CancelStroke:
    case ActionKind::Undo:
    case ActionKind::Redo:
        // These may replace the whole image, so no byte is checked for them.
        own(0, kImageSize - 1);
        break;
    case ActionKind::ChooseColour:
    case ActionKind::Pick:
    case ActionKind::Copy:
    case ActionKind::Count:
        break;
    }
    return image;
}

// Works as WithOwnBytes does, but for the view: `view` is the state before, and only the fields
// the action may move are taken from `from`, the state after.
ViewState WithOwnFields(const Action& action, bool inStroke, ViewState view,
                        const ViewState& from) {
    const auto picks = [&] {
        view.LeftPick = from.LeftPick;
        view.RightPick = from.RightPick;
    };
    switch (action.kind) {
    case ActionKind::ChooseColour:
        view.SelectedColour = from.SelectedColour;
        break;
    case ActionKind::ScrollPalette:
        view.PaletteOffset = from.PaletteOffset;
        // During a stroke, a scroll may also change both picks; outside one, only the offset may
        // change.
        if (inStroke)
            picks();
        break;
    case ActionKind::ScrollPick:
        view.PickOffset = from.PickOffset;
        if (inStroke)
            picks();
        break;
    case ActionKind::Pick:
    case ActionKind::Press:
    case ActionKind::CancelStroke:
        picks();
        break;
    case ActionKind::MovePointer:
    case ActionKind::Release:
    case ActionKind::ScrollOnTick:
        // Pointer events and ticks may change the picks and also scroll the road under a held
        // pointer.
        picks();
        view.RoadOffset = from.RoadOffset;
        break;
    case ActionKind::ScrollRoad:
    case ActionKind::StepRoad:
    case ActionKind::Undo:
    case ActionKind::Redo:
    case ActionKind::Paste:
        view.RoadOffset = from.RoadOffset;
        break;
    default:
        break;
    }
    return view;
}

// A pick may be row 0 or any row from 3 up to the last palette row; rows 1 and 2 never pass.
bool Pickable(int row) {
    return row == 0 || (row >= 3 && row < kPaletteRowCount);
}

Byte CheckerRowOfParity(int roadRow) {
    // Even road rows take palette row 3 and odd rows take row 4. For example, road row 11 gets
    // RowOffsetOf(4).
    return RowOffsetOf(roadRow % 2 == 0 ? 3 : 4);
}

} // namespace

void CheckChangedBytes(const Action& action, bool inStroke, const RoadImage& before,
                       const RoadImage& after) {
    // Rebuilds what `after` would be if only the action's own bytes had changed, then compares the
    // whole images.
    const RoadImage expected = WithOwnBytes(action, inStroke, before, after);
    const bool onlyOwnBytesChanged = expected == after;
    if (onlyOwnBytesChanged)
        return;
    const auto differ =
        std::mismatch(expected.bytes().begin(), expected.bytes().end(), after.bytes().begin());
    // The index of the first byte that differs from the expected image; the report gives that
    // byte's value before and after the action.
    const int b = static_cast<int>(differ.first - expected.bytes().begin());
    // The condition is false on this path, so this check always reports.
    FUZZ_CHECK(onlyOwnBytesChanged, "%s changed byte %d from %d to %d", NameOf(action.kind), b,
               before.bytes()[b], after.bytes()[b]);
}

void CheckChangedView(const Action& action, bool inStroke, const ViewState& before,
                      const ViewState& after) {
    FUZZ_CHECK(WithOwnFields(action, inStroke, before, after) == after,
               "%s changed the view state beyond its own field", NameOf(action.kind));
}

void CheckViewInRange(const ViewState& view) {
    FUZZ_CHECK(view.PaletteOffset >= 0 && view.PaletteOffset <= kPaletteOffsetMax,
               "PaletteOffset %d", view.PaletteOffset);
    FUZZ_CHECK(view.PickOffset >= 0 && view.PickOffset <= kPickOffsetMax, "PickOffset %d",
               view.PickOffset);
    FUZZ_CHECK(view.RoadOffset >= 0 && view.RoadOffset <= kRoadOffsetMax, "RoadOffset %d",
               view.RoadOffset);
    FUZZ_CHECK(view.SelectedColour >= 0 && view.SelectedColour < kColourCount, "SelectedColour %d",
               view.SelectedColour);
    FUZZ_CHECK(Pickable(view.LeftPick), "LeftPick %d", view.LeftPick);
    FUZZ_CHECK(Pickable(view.RightPick), "RightPick %d", view.RightPick);
}

void CheckSelection(const Editor& editor) {
    if (const std::optional<RowStretch> selection = editor.Selection())
        FUZZ_CHECK(selection->first >= kFirstCourseRow && selection->first <= selection->last &&
                       selection->last <= kLastCourseRow,
                   "selection %d-%d", selection->first, selection->last);
    if (const std::optional<int> anchor = editor.Anchor())
        FUZZ_CHECK(*anchor >= 0 && *anchor <= kLastRoadRow, "anchor %d", *anchor);
}

void CheckCopy(const Editor& editor, const std::string& copied) {
    const std::optional<RowStretch> selection = editor.Selection();
    // Without a selection there is nothing to compare the copy with.
    if (!selection)
        return;
    // The copied text must read back as road row lines with no errors, one line per selected row,
    // in order from the selection's first row, each holding the road's value. For example, a
    // selection of rows 12-14 must read as rows 12, 13 and 14.
    const RoadRowsRead read = ReadRoadRowLines(copied);
    FUZZ_CHECK(read.errors.empty(), "the copy of rows %d-%d reads with %zu errors",
               selection->first, selection->last, read.errors.size());
    FUZZ_CHECK(static_cast<int>(read.rows.size()) == selection->last - selection->first + 1,
               "the copy of rows %d-%d reads as %zu rows", selection->first, selection->last,
               read.rows.size());
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        const RoadRowValue& row = read.rows[i];
        FUZZ_CHECK(row.row == selection->first + static_cast<int>(i) &&
                       row.value == editor.road().RoadRow(row.row),
                   "the copy's row %zu reads as row %d holding %d", i, row.row, row.value);
    }
}

void CheckPaste(Editor& editor, std::string_view text, const RoadImage& before) {
    // While a stroke button is held, the paste is not checked.
    if (editor.StrokeButton())
        return;
    // A text that reads as at least one road row must clear the selection, even if it changes no
    // byte.
    if (!ReadRoadRowLines(text).rows.empty())
        FUZZ_CHECK(!editor.Selection(), "a paste of road rows left a selection");
    const RoadImage after = editor.road();
    if (after == before)
        return;
    // Undo and Redo may move the road offset, so the bar position is saved and then restored to
    // leave the view as the session had it.
    const int barPosition = editor.BarPosition(Grid::Road);
    editor.Undo();
    FUZZ_CHECK(editor.road() == before, "the undo of a paste did not give back the road");
    editor.Redo();
    FUZZ_CHECK(editor.road() == after, "the redo of a paste did not give the pasted road");
    editor.MoveBar(Grid::Road, barPosition);
}

void CheckPaletteNormal(const RoadImage& image, const char* when) {
    // Every byte from kPaletteAt up to the road rows must survive a round trip through CellColour,
    // CellBright and EncodeCell, so a byte with bits outside that encoding fails.
    for (int b = kPaletteAt; b < kRowsAt; ++b) {
        const Byte cell = image.bytes()[b];
        FUZZ_CHECK(cell == EncodeCell(CellColour(cell), CellBright(cell)),
                   "%s: palette byte %d is %d, not in normal form", when, b, cell);
    }
}

void CheckCompletion(const RoadImage& before, const RoadImage& after, int finishRow) {
    // The upper bound is one past kLastCourseRow, so every course row may stay below the finish.
    FUZZ_CHECK(finishRow >= kFirstCourseRow && finishRow <= kLastCourseRow + 1,
               "finish row %d outside rows 10-760", finishRow);
    for (int row = kFirstCourseRow; row < finishRow; ++row)
        FUZZ_CHECK(after.RoadRow(row) == before.RoadRow(row),
                   "completion changed row %d below the finish row %d", row, finishRow);
    // From the finish row through the last road row, rows must alternate by parity, whatever they
    // held before.
    for (int row = finishRow; row <= kLastRoadRow; ++row)
        FUZZ_CHECK(after.RoadRow(row) == CheckerRowOfParity(row),
                   "row %d holds %d after completion from finish row %d", row, after.RoadRow(row),
                   finishRow);
    // The length counts the course rows below the finish row. For example, finish row 10 gives 0
    // and finish row 500 gives 490.
    FUZZ_CHECK(after.RoadLength() == finishRow - kFirstCourseRow, "RoadLength %d for finish row %d",
               after.RoadLength(), finishRow);
    // A completion may only touch the bytes a Save owns.
    CheckChangedBytes(Action{.kind = ActionKind::Save}, false, before, after);

    // Completing an already completed copy must find the same finish row and change nothing.
    RoadImage again = after;
    const int finishAgain = CompleteFinish(again);
    FUZZ_CHECK(finishAgain == finishRow, "a second completion found finish row %d, not %d",
               finishAgain, finishRow);
    FUZZ_CHECK(again == after, "a second completion changed the road");
}

void CheckDisplay(const DisplayModel& model) {
    if (model.checkedBoostRadio)
        FUZZ_CHECK(std::find(kBoostRadioColours.begin(), kBoostRadioColours.end(),
                             *model.checkedBoostRadio) != kBoostRadioColours.end(),
                   "boost radio %d does not exist", *model.checkedBoostRadio);
    // Each time box must hold a value from 0 up to its own maximum.
    for (std::size_t d = 0; d < kTimeDigits.size(); ++d)
        FUZZ_CHECK(model.time[d] >= 0 && model.time[d] <= kTimeDigits[d].max, "time box %zu at %d",
                   d, model.time[d]);
}

void CheckHistory(Editor& editor, const RoadImage& first, const RoadImage& last) {
    FUZZ_CHECK(!editor.StrokeButton(), "the history is checked with a stroke on");
    FUZZ_CHECK(editor.road() == last, "the road is not the one the session ended with");
    // Takes every step there is one way, counting them: each changes the road.
    const auto all = [&editor](void (Editor::*step)(), bool (Editor::*can)() const) {
        // The loop ends only when the `can` predicate turns false. A step that changes nothing
        // fails the check, but the loop still goes on.
        std::size_t steps = 0;
        while ((editor.*can)()) {
            const RoadImage before = editor.road();
            (editor.*step)();
            FUZZ_CHECK(editor.road() != before, "step %zu of the history changed no byte", steps);
            ++steps;
        }
        return steps;
    };
    // Steps the session undid and left undone are redone first, so that every step is taken.
    const std::size_t pending = all(&Editor::Redo, &Editor::CanRedo);
    const RoadImage redone = editor.road();
    const std::size_t undone = all(&Editor::Undo, &Editor::CanUndo);
    // A session longer than the history has lost its first steps.
    if (undone < kHistorySteps)
        FUZZ_CHECK(editor.road() == first,
                   "undoing all %zu steps did not return the road the session began with", undone);
    // Redoing after a full undo must take exactly as many steps as were undone and end on the
    // fully redone road.
    FUZZ_CHECK(all(&Editor::Redo, &Editor::CanRedo) == undone,
               "%zu steps undone, not as many redone", undone);
    FUZZ_CHECK(editor.road() == redone, "redoing all %zu steps did not return the road", undone);
    // Undoing the pending steps again brings back the road the session ended with, as the check
    // below requires.
    for (std::size_t step = 0; step < pending; ++step)
        editor.Undo();
    FUZZ_CHECK(editor.road() == last,
               "undoing the %zu steps left undone did not return the road the session ended with",
               pending);
}

} // namespace brevalt::fuzz
