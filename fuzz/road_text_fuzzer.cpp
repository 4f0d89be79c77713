// libFuzzer target: brevalt-road's work on road texts as a user may hand them to `build`, any
// bytes at all, and on the roads they describe: the build's errors, the road rows a paste
// reads from the text, the road text of the road built and its build back, `info` and
// `check`, the diff against the new road, a merge of it from the new road and its marked
// text, and the file the editor's save writes of it, read back.
//
// Input: the text. Most texts a fuzzer makes do not build, and cost only their own lines; a
// text that builds has its road's whole text dumped and built back, which costs a good deal
// more.

#include "check.h"
#include "new_road.h"
#include "road_image.h"
#include "road_load_save.h"
#include "roadtool_properties.h"
#include "scratch_road_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

namespace brevalt::fuzz {

namespace {

void Session(std::string_view text) {
    const std::optional<RoadImage> road = CheckBuild(text);
    CheckRoadRowLines(text, road);
    if (!road)
        return;
    CheckRoadText(*road);
    CheckRoadTool(*road);
    CheckRoadDiff(NewRoad(), *road);
    // Against the new road as saved, whose checker pair runs from the start zone's last rows
    // over the course into the end rows, so that a stretch could reach across a zone's edge.
    static const RoadImage savedNew = [] {
        RoadImage image = NewRoad();
        CompleteRoadForSave(image);
        return image;
    }();
    CheckRoadDiff(savedNew, *road);
    // The road as one side of a merge from there, the other side its bytes turned round, so
    // that nearly every unit is in conflict and some are changed alike.
    RoadImage turned = *road;
    std::reverse(turned.bytes().begin(), turned.bytes().end());
    CheckRoadMerge(savedNew, *road, turned);
    // As the editor saves it after a load: the file it writes, read back, and what info says
    // of it.
    RoadImage saved;
    LoadRoad(saved, road->bytes());
    CompleteRoadForSave(saved);
    static const ScratchRoadFile file;
    file.CheckRoundTrip(saved);
    CheckRoadInfoAfterSave(saved);
}

} // namespace

} // namespace brevalt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        brevalt::fuzz::Session(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& error) {
        FUZZ_FAIL("no exception escapes", "%s", error.what());
    } catch (...) {
        FUZZ_FAIL("no exception escapes", "one of unknown type did");
    }
    return 0;
}
