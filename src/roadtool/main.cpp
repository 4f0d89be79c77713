// brevalt-road: roads from the command line, with no display. The work is done by the
// roadtool library; this reads the arguments and the files, writes the outputs and sets the
// exit status.

#include "command_line.h"
#include "finish.h"
#include "info_output.h"
#include "new_road.h"
#include "png_encoding.h"
#include "read_error_text.h"
#include "road_check.h"
#include "road_file.h"
#include "road_info.h"
#include "road_render.h"

#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

using namespace brevalt;

namespace {

constexpr int kSuccess = 0;
constexpr int kFindings = 1;
constexpr int kFailure = 2;

void Say(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
}

void Complain(const std::string& file, const std::string& what) {
    Say(stderr, "brevalt-road: " + file + ": " + what + "\n");
}

std::optional<RoadImage> ReadRoad(const std::string& file) {
    const RoadFileRead read = ReadRoadFileWithReason(QFile::decodeName(file.c_str()));
    if (!read.bytes) {
        Complain(file, ReadErrorText(read));
        return std::nullopt;
    }
    return RoadImage(*read.bytes);
}

int WriteRoad(const std::string& out, const RoadImage& image) {
    if (!WriteRoadFile(QFile::decodeName(out.c_str()), image)) {
        Complain(out, "cannot be written");
        return kFailure;
    }
    return kSuccess;
}

int RunNew(const Invocation& invocation) {
    // What a save right after start-up writes: the new road with its finish completed.
    RoadImage image = NewRoad();
    CompleteFinish(image);
    return WriteRoad(invocation.files[0], image);
}

int RunInfo(const Invocation& invocation) {
    const std::optional<RoadImage> image = ReadRoad(invocation.files[0]);
    if (!image)
        return kFailure;
    const RoadInfo info = DescribeRoad(*image);
    Say(stdout, invocation.json ? InfoJson(info) : InfoText(info));
    return kSuccess;
}

int RunCheck(const Invocation& invocation) {
    // Every file is looked at, so one that is no road does not hide the others' findings.
    bool notRoad = false;
    bool found = false;
    for (const std::string& file : invocation.files) {
        const std::optional<RoadImage> image = ReadRoad(file);
        if (!image) {
            notRoad = true;
            continue;
        }
        for (const Finding& finding : CheckRoad(*image)) {
            Say(stdout,
                file + ": offset " + std::to_string(finding.offset) + ": " + finding.what + "\n");
            found = true;
        }
    }
    return notRoad ? kFailure : found ? kFindings : kSuccess;
}

int RunFinish(const Invocation& invocation) {
    const std::string& file = invocation.files[0];
    std::optional<RoadImage> image = ReadRoad(file);
    if (!image)
        return kFailure;
    // A load normalises the palette; a save then completes the finish.
    NormalisePalette(*image);
    CompleteFinish(*image);
    return WriteRoad(invocation.output.value_or(file), *image);
}

int RunRender(const Invocation& invocation) {
    const std::optional<RoadImage> image = ReadRoad(invocation.files[0]);
    if (!image)
        return kFailure;
    const std::string& out = *invocation.output;
    const std::optional<QByteArray> png = EncodePng(RenderRoad(*image, invocation.scale));
    if (!png) {
        Complain(out, "the picture cannot be encoded");
        return kFailure;
    }
    if (!WriteFileAtomically(QFile::decodeName(out.c_str()), *png)) {
        Complain(out, "cannot be written");
        return kFailure;
    }
    return kSuccess;
}

int Run(const Invocation& invocation) {
    switch (invocation.command) {
    case ToolCommand::Help:
        Say(stdout, UsageText());
        return kSuccess;
    case ToolCommand::Version:
        Say(stdout, "brevalt-road " BREVALT_VERSION "\n");
        return kSuccess;
    case ToolCommand::New:
        return RunNew(invocation);
    case ToolCommand::Info:
        return RunInfo(invocation);
    case ToolCommand::Check:
        return RunCheck(invocation);
    case ToolCommand::Finish:
        return RunFinish(invocation);
    case ToolCommand::Render:
        return RunRender(invocation);
    }
    return kFailure;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.invocation) {
        Say(stderr, "brevalt-road: " + parsed.error + "\n" + UsageText());
        return kFailure;
    }
    const int status = Run(*parsed.invocation);
    // Output that did not reach its reader (a full disk, a closed pipe) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain("standard output", "cannot be written");
        return kFailure;
    }
    return status;
}
