// libFuzzer target: brevalt-road's work on a road as it may come from any file - `info`,
// `check`, the road text and its build, and the diff against the same road with a few bytes
// changed.
//
// Input: the first 1024 bytes are the road file (shorter inputs are padded with zeros); the
// rest changes a copy of it, three bytes a change: the offset (two bytes, low first, taken
// modulo 1024) and the byte's new value.

#include "check.h"
#include "finish.h"
#include "road_image.h"
#include "roadtool_properties.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

namespace brevalt::fuzz {

namespace {

void Session(std::span<const std::uint8_t> input) {
    const std::size_t imageBytes = std::min<std::size_t>(input.size(), kImageSize);
    RoadImage file;
    std::copy_n(input.begin(), imageBytes, file.bytes().begin());
    CheckRoadTool(file);
    CheckRoadText(file);

    RoadImage changed = file;
    const std::span<const std::uint8_t> changes = input.subspan(imageBytes);
    for (std::size_t at = 0; at + 3 <= changes.size(); at += 3)
        changed.bytes()[(changes[at] | changes[at + 1] << 8) % kImageSize] = changes[at + 2];
    CheckRoadDiff(file, changed);

    // As the editor saves it after a load.
    RoadImage saved = file;
    NormalisePalette(saved);
    CompleteFinish(saved);
    CheckRoadInfoAfterSave(saved);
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
