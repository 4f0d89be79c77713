// libFuzzer target: a road as it may come from any file, then a session of editing on it.
//
// Input: the first 1024 bytes are the road file (shorter inputs are padded with zeros), the
// rest a stream of the user's actions (actions.h). The session is the window's, minus the
// widgets, with a clipboard of its own: the load's normalisation, a refresh, every action
// followed by a refresh, and at the end a save's completion and the whole history undone and
// redone. The properties
// (properties.h) are checked after every step.

#include "actions.h"
#include "check.h"
#include "display_model.h"
#include "editor.h"
#include "properties.h"
#include "road_image.h"
#include "view_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <utility>

namespace brevalt::fuzz {

namespace {

const ColourTable kColours = MakeColourTable();

// The display model of the road, the view and the selection, as the window's refresh computes
// it. A refresh after an action that changed none of them would compute the same model again,
// so it is skipped: that keeps the fuzzer fast enough to try many more sessions.
class Display {
  public:
    void Refresh(const Editor& editor) {
        if (shown_ && shown_->road == editor.road() && shown_->view == editor.view() &&
            shown_->selection == editor.Selection())
            return;
        CheckDisplay(ComputeDisplay(editor.road(), editor.view(), kColours, editor.Selection()));
        shown_.emplace(Shown{editor.road(), editor.view(), editor.Selection()});
    }

  private:
    struct Shown {
        RoadImage road;
        ViewState view;
        std::optional<RowStretch> selection;
    };
    std::optional<Shown> shown_;
};

void Load(Editor& editor, const RoadImage& file) {
    editor.Load(file.bytes());
    CheckChangedBytes(Action{.kind = ActionKind::FailedLoad}, false, file, editor.road());
    CheckPaletteNormal(editor.road(), "after the load");
}

// What the session holds beside the editor: the clipboard its copies fill, and whether the
// stroke on is a selection drag, which paints nothing.
struct Desk {
    std::string clipboard;
    bool selecting = false;
};

void Edit(const Action& action, Editor& editor, StrokeTime& clock, Desk& desk) {
    const RoadImage imageBefore = editor.road();
    const ViewState viewBefore = editor.view();
    const bool inStroke = editor.StrokeButton().has_value();
    const std::optional<int> finishRow = Perform(action, editor, clock, desk.clipboard);
    CheckChangedBytes(action, inStroke && !desk.selecting, imageBefore, editor.road());
    CheckChangedView(action, inStroke, viewBefore, editor.view());
    CheckViewInRange(editor.view());
    CheckSelection(editor);
    // Every rule that writes a palette cell writes it in normal form.
    CheckPaletteNormal(editor.road(), NameOf(action.kind));
    if (finishRow)
        CheckCompletion(imageBefore, editor.road(), *finishRow);
    if (action.kind == ActionKind::Copy)
        CheckCopy(editor, desk.clipboard);
    if (action.kind == ActionKind::Paste)
        CheckPaste(editor, action.fromClipboard ? desk.clipboard : action.pasted, imageBefore);
    // A press with Ctrl on a road row, with a button that strokes, starts a selection drag.
    if (!editor.StrokeButton())
        desk.selecting = false;
    else if (!inStroke)
        desk.selecting = action.kind == ActionKind::Press && action.ctrl &&
                         action.grid == Grid::Road && action.button != PickButton::Middle;
}

// The save's completion; the file it writes is road_text_fuzzer's to check, for every road a
// text can describe, since writing it costs a sixth of a session here.
void Save(Editor& editor) {
    const RoadImage uncompleted = editor.road();
    const int finishRow = editor.CompleteForSave();
    CheckCompletion(uncompleted, editor.road(), finishRow);
}

void Session(std::span<const std::uint8_t> input) {
    const std::size_t imageBytes = std::min<std::size_t>(input.size(), kImageSize);
    RoadImage file;
    std::copy_n(input.begin(), imageBytes, file.bytes().begin());

    Editor editor;
    Display display;
    const RoadImage first = editor.road();
    Load(editor, file);
    display.Refresh(editor);
    StrokeTime clock{0};
    ActionReader actions(input.subspan(imageBytes));
    Desk desk;
    while (const std::optional<Action> action = actions.Next()) {
        Edit(*action, editor, clock, desk);
        display.Refresh(editor);
    }
    // A stroke still held ends with the session, as at a page change.
    editor.EndStroke();
    Save(editor);
    display.Refresh(editor);
    CheckHistory(editor, first, editor.road());
}

} // namespace

} // namespace brevalt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        brevalt::fuzz::Session(std::span<const std::uint8_t>(data, size));
    } catch (const std::exception& error) {
        FUZZ_FAIL("no exception escapes", "%s", error.what());
    } catch (...) {
        FUZZ_FAIL("no exception escapes", "one of unknown type did");
    }
    return 0;
}
