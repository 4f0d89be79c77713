// libFuzzer target: a road as it may come from any file, then a session of editing on it.
//
// Input: the first 1024 bytes are the road file (shorter inputs are padded with zeros), the
// rest a stream of the user's actions (actions.h). The session is the window's, minus the
// widgets: the load's normalisation, a refresh, every action followed by a refresh, and at
// the end a save - its completion, the file it writes and that file read back. The
// properties (properties.h) are checked after every step, and brevalt-road's `info` and
// `check` are held against the load and the save (roadtool_properties.h).

#include "actions.h"
#include "check.h"
#include "display_model.h"
#include "editor.h"
#include "properties.h"
#include "road_image.h"
#include "roadtool_properties.h"
#include "scratch_road_file.h"
#include "view_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

namespace brevalt::fuzz {

namespace {

const ColourTable kColours = MakeColourTable();

void Refresh(const Editor& editor) {
    CheckDisplay(ComputeDisplay(editor.road(), editor.view(), kColours));
}

void Load(Editor& editor, const RoadImage& file) {
    editor.Load(file.bytes());
    CheckChangedBytes(Action{.kind = ActionKind::FailedLoad}, file, editor.road());
    CheckPaletteNormal(editor.road(), "after the load");
}

void Edit(const Action& action, Editor& editor) {
    const RoadImage imageBefore = editor.road();
    const ViewState viewBefore = editor.view();
    const std::optional<int> finishRow = Perform(action, editor);
    CheckChangedBytes(action, imageBefore, editor.road());
    CheckChangedView(action, viewBefore, editor.view());
    CheckViewInRange(editor.view());
    // Every rule that writes a palette cell writes it in normal form.
    CheckPaletteNormal(editor.road(), NameOf(action.kind));
    if (finishRow)
        CheckCompletion(imageBefore, editor.road(), *finishRow);
}

void Save(Editor& editor) {
    const RoadImage uncompleted = editor.road();
    const int finishRow = editor.CompleteForSave();
    CheckCompletion(uncompleted, editor.road(), finishRow);
    static const ScratchRoadFile file;
    file.CheckRoundTrip(editor.road());
    CheckRoadInfoAfterSave(editor.road());
}

void Session(std::span<const std::uint8_t> input) {
    const std::size_t imageBytes = std::min<std::size_t>(input.size(), kImageSize);
    RoadImage file;
    std::copy_n(input.begin(), imageBytes, file.bytes().begin());

    // brevalt-road reads a file of exactly 1024 bytes, so only such an input goes to its
    // `info`, `check` and road text. Under the sanitizers `check` takes as long as a whole editing
    // session and would halve the inputs a minute if it ran for every input.
    if (input.size() == kImageSize) {
        CheckRoadTool(file);
        CheckRoadText(file);
    }
    Editor editor;
    Load(editor, file);
    Refresh(editor);
    const RoadImage loaded = editor.road();
    ActionReader actions(input.subspan(imageBytes));
    while (const std::optional<Action> action = actions.Next()) {
        Edit(*action, editor);
        Refresh(editor);
    }
    CheckRoadDiff(loaded, editor.road());
    Save(editor);
    Refresh(editor);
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
