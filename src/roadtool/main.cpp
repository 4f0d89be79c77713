// brevalt-road: roads from the command line, with no display. The work is done by the
// roadtool library; this reads the arguments and the inputs, writes the outputs and sets the
// exit status.

#include "command_line.h"
#include "info_output.h"
#include "new_road.h"
#include "png_encoding.h"
#include "read_error_text.h"
#include "road_check.h"
#include "road_diff.h"
#include "road_info.h"
#include "road_load_save.h"
#include "road_merge.h"
#include "road_render.h"
#include "road_text.h"
#include "standard_streams.h"
#include "tool_files.h"

#include <cstdio>
#include <optional>

using namespace brevalt;

namespace {

constexpr int kSuccess = 0;
constexpr int kFindings = 1; // check found something, diff a difference, merge a conflict
constexpr int kFailure = 2;

void Complain(const QString& name, const QString& what) {
    std::fputs(("brevalt-road: " + name + ": " + what + "\n").toLocal8Bit().constData(), stderr);
}

void Print(const QString& text) {
    PrintToStandardOutput(text.toLocal8Bit());
}

QByteArray BytesOf(const RoadImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.bytes().data()), kImageSize);
}

std::optional<RoadImage> ReadRoad(const QString& name) {
    const RoadFileRead read = ReadRoadInput(name);
    if (!read.bytes) {
        Complain(InputName(name), RoadReadErrorText(read));
        return std::nullopt;
    }
    return RoadImage(*read.bytes);
}

int Write(const QString& name, const QByteArray& bytes) {
    const FileWrite write = WriteOutput(name, bytes);
    if (!write.written()) {
        Complain(OutputName(name),
                 "cannot be written: " + (write.error == FileError::NotRegularFile
                                              ? QStringLiteral("not a regular file")
                                              : write.reason));
        return kFailure;
    }
    return kSuccess;
}

int RunNew(const Invocation& invocation) {
    // What a save right after start-up writes: the new road with its finish completed.
    RoadImage image = NewRoad();
    CompleteRoadForSave(image);
    return Write(invocation.files[0], BytesOf(image));
}

int RunInfo(const Invocation& invocation) {
    const std::optional<RoadImage> image = ReadRoad(invocation.files[0]);
    if (!image)
        return kFailure;
    const RoadInfo info = DescribeRoad(*image);
    PrintToStandardOutput(
        QByteArray::fromStdString(invocation.json ? InfoJson(info) : InfoText(info)));
    return kSuccess;
}

int RunCheck(const Invocation& invocation) {
    // Every file is looked at, so one that is no road does not hide the others' findings.
    bool notRoad = false;
    bool found = false;
    std::vector<CheckedFile> checked;
    for (const QString& file : invocation.files) {
        const std::optional<RoadImage> image = ReadRoad(file);
        if (!image) {
            notRoad = true;
            continue;
        }
        checked.push_back({InputName(file), CheckRoad(*image)});
        found = found || !checked.back().findings.empty();
        if (invocation.json)
            continue;
        for (const Finding& finding : checked.back().findings)
            Print(QStringLiteral("%1: offset %2: %3\n")
                      .arg(checked.back().name)
                      .arg(finding.offset)
                      .arg(QString::fromStdString(finding.what)));
    }
    if (invocation.json)
        PrintToStandardOutput(QByteArray::fromStdString(FindingsJson(checked)));
    return notRoad ? kFailure : found ? kFindings : kSuccess;
}

int RunFinish(const Invocation& invocation) {
    const QString& file = invocation.files[0];
    const std::optional<RoadImage> read = ReadRoad(file);
    if (!read)
        return kFailure;
    // What the editor saves after loading the road.
    RoadImage image;
    LoadRoad(image, read->bytes());
    CompleteRoadForSave(image);
    return Write(invocation.output.value_or(file), BytesOf(image));
}

int RunRender(const Invocation& invocation) {
    const std::optional<RoadImage> image = ReadRoad(invocation.files[0]);
    if (!image)
        return kFailure;
    const QString& out = *invocation.output;
    const std::optional<QByteArray> png = EncodePng(RenderRoad(*image, invocation.scale));
    if (!png) {
        Complain(OutputName(out), "the picture cannot be encoded");
        return kFailure;
    }
    return Write(out, *png);
}

int RunDump(const Invocation& invocation) {
    const std::optional<RoadImage> image = ReadRoad(invocation.files[0]);
    if (!image)
        return kFailure;
    return Write(invocation.output.value_or("-"), QByteArray::fromStdString(DumpRoad(*image)));
}

int RunBuild(const Invocation& invocation) {
    const QString& file = invocation.files[0];
    const FileRead read = ReadTextInput(file);
    if (!read.bytes) {
        Complain(InputName(file), TextReadErrorText(read));
        return kFailure;
    }
    const BuildResult built = BuildRoad(
        std::string_view(read.bytes->constData(), static_cast<std::size_t>(read.bytes->size())));
    if (!built.road) {
        // As a compiler names its errors, so that an editor can take the user to each line.
        for (const BuildError& error : built.errors)
            std::fputs((InputName(file).toLocal8Bit() + ":" + QByteArray::number(error.line) +
                        ": " + QByteArray::fromStdString(error.what) + "\n")
                           .constData(),
                       stderr);
        return kFailure;
    }
    return Write(*invocation.output, BytesOf(*built.road));
}

int RunDiff(const Invocation& invocation) {
    // Both are read, so that each one that is no road is told.
    const std::optional<RoadImage> a = ReadRoad(invocation.files[0]);
    const std::optional<RoadImage> b = ReadRoad(invocation.files[1]);
    if (!a || !b)
        return kFailure;
    const std::vector<Difference> differences = DiffRoads(*a, *b);
    if (invocation.json)
        PrintToStandardOutput(QByteArray::fromStdString(DiffJson(differences)));
    else
        for (const Difference& difference : differences)
            PrintToStandardOutput(QByteArray::fromStdString(DifferenceLine(difference) + "\n"));
    return differences.empty() ? kSuccess : kFindings;
}

int RunMerge(const Invocation& invocation) {
    // All three are read, so that each one that is no road is told; then nothing is written.
    const std::optional<RoadImage> base = ReadRoad(invocation.files[0]);
    const std::optional<RoadImage> ours = ReadRoad(invocation.files[1]);
    const std::optional<RoadImage> theirs = ReadRoad(invocation.files[2]);
    if (!base || !ours || !theirs)
        return kFailure;
    const MergeResult merged = MergeRoads(*base, *ours, *theirs, invocation.prefer);
    // git shows a merge driver's standard error to the user: one line a conflict, as the
    // road text names what is in conflict.
    const char* settled = invocation.prefer == MergeSide::Theirs ? "; took theirs"
                          : invocation.prefer == MergeSide::Ours ? "; took ours"
                                                                 : "";
    for (const std::string& conflict : merged.conflicts)
        std::fputs((conflict + settled + "\n").c_str(), stderr);
    // As git's merge drivers do, the result takes the place of OURS unless told otherwise.
    if (const int written =
            Write(invocation.output.value_or(invocation.files[1]), BytesOf(merged.road));
        written != kSuccess)
        return written;
    return merged.conflicts.empty() || invocation.prefer ? kSuccess : kFindings;
}

int Run(const Invocation& invocation) {
    switch (invocation.command) {
    case ToolCommand::Help:
        Print(UsageText());
        return kSuccess;
    case ToolCommand::Version:
        Print(QStringLiteral("brevalt-road " BREVALT_VERSION "\n"));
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
    case ToolCommand::Dump:
        return RunDump(invocation);
    case ToolCommand::Build:
        return RunBuild(invocation);
    case ToolCommand::Diff:
        return RunDiff(invocation);
    case ToolCommand::Merge:
        return RunMerge(invocation);
    }
    return kFailure;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.invocation) {
        std::fputs(("brevalt-road: " + parsed.error +
                    "\nTry 'brevalt-road --help' for more information.\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return kFailure;
    }
    const int status = Run(*parsed.invocation);
    // Output that did not reach its reader (a full disk, a closed pipe) is a failure too.
    if (const QString reason = FinishStandardOutput(); !reason.isEmpty()) {
        Complain(OutputName("-"), "cannot be written: " + reason);
        return kFailure;
    }
    return status;
}
