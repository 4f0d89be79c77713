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
#include "road_merge_text.h"
#include "road_render.h"
#include "road_text.h"
#include "standard_streams.h"
#include "tool_files.h"

#include <array>
#include <cstdio>
#include <optional>

using namespace brevalt;

namespace {

constexpr int kSuccess = 0;
constexpr int kFindings = 1; // check found something, diff a difference, merge a conflict
constexpr int kFailure = 2;

// An error line on standard error; `lead` goes before it (merge --name's path).
void Complain(const QString& name, const QString& what, const QString& lead = {}) {
    std::fputs((lead + "brevalt-road: " + name + ": " + what + "\n").toLocal8Bit().constData(),
               stderr);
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

int Write(const QString& name, const QByteArray& bytes, const QString& lead = {}) {
    const FileWrite write = WriteOutput(name, bytes);
    if (!write.written()) {
        Complain(OutputName(name),
                 "cannot be written: " + (write.error == FileError::NotRegularFile
                                              ? QStringLiteral("not a regular file")
                                              : write.reason),
                 lead);
        return kFailure;
    }
    return kSuccess;
}

// What a save right after start-up writes: the new road with its finish completed.
RoadImage SavedNewRoad() {
    RoadImage image = NewRoad();
    CompleteRoadForSave(image);
    return image;
}

int RunNew(const Invocation& invocation) {
    return Write(invocation.files[0], BytesOf(SavedNewRoad()));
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
        const RoadFileRead read = ReadRoadInput(file);
        if (!read.bytes) {
            // Told on standard error, and to a script in the JSON too.
            const QString error = RoadReadErrorText(read);
            Complain(InputName(file), error);
            checked.push_back({InputName(file), {}, error});
            notRoad = true;
            continue;
        }
        checked.push_back({InputName(file), CheckRoad(RoadImage(*read.bytes)), {}});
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
    const QString& file = invocation.files[0];
    const QString out = invocation.output.value_or("-");
    const RoadFileRead read = ReadRoadInput(file);
    if (read.bytes)
        return Write(out, QByteArray::fromStdString(DumpRoad(RoadImage(*read.bytes))));
    // As git's textconv, a file that is there but is no road gives one line that says what it
    // is, so that git goes on through a history with a stray file in it; one that cannot be
    // read at all is an error still.
    if (invocation.textconv &&
        (read.error == FileError::WrongSize || read.error == FileError::TooLarge))
        return Write(out, ("not a road: " + RoadReadErrorText(read) + "\n").toLocal8Bit());
    Complain(InputName(file), RoadReadErrorText(read));
    return kFailure;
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

// A file of no bytes: what git gives a merge driver for the ancestor of a road that both
// sides added.
bool IsEmpty(const RoadFileRead& read) {
    return read.error == FileError::WrongSize && read.size == 0 && !read.moreThanSize;
}

int RunMerge(const Invocation& invocation) {
    // git shows a merge driver's standard error among its own lines, for every road it merges:
    // with --name, each line begins with the road's path, and names an input by its side.
    const QString lead = invocation.name ? *invocation.name + ": " : QString();
    constexpr std::array<const char*, 3> kSides = {"base", "ours", "theirs"};
    // All three are read, so that each one that is no road is told; then nothing is written.
    std::array<std::optional<RoadImage>, 3> roads;
    for (std::size_t i = 0; i < roads.size(); ++i) {
        const QString& file = invocation.files[static_cast<qsizetype>(i)];
        const RoadFileRead read = ReadRoadInput(file);
        if (read.bytes)
            roads[i] = RoadImage(*read.bytes);
        else if (i == 0 && IsEmpty(read))
            roads[i] = SavedNewRoad(); // no ancestor: both sides are changes of a new road
        else
            Complain(invocation.name ? QStringLiteral("%1 (%2)").arg(kSides[i], InputName(file))
                                     : InputName(file),
                     RoadReadErrorText(read), lead);
    }
    const auto& [base, ours, theirs] = roads;
    if (!base || !ours || !theirs)
        return kFailure;
    const MergeResult merged = MergeRoads(*base, *ours, *theirs, invocation.prefer);
    // One line a conflict, as the road text names what is in conflict.
    const char* settled = invocation.prefer == MergeSide::Theirs ? "; took theirs"
                          : invocation.prefer == MergeSide::Ours ? "; took ours"
                                                                 : "";
    for (const MergeConflict& conflict : merged.conflicts)
        std::fputs((lead.toLocal8Bit() + QByteArray::fromStdString(conflict.line) + settled + "\n")
                       .constData(),
                   stderr);
    // As git's merge drivers do, the road takes the place of OURS unless told otherwise; the
    // text, as the dump does, goes to standard output.
    const QString out = invocation.output.value_or(invocation.text ? "-" : invocation.files[1]);
    const QByteArray result =
        !invocation.text    ? BytesOf(merged.road)
        : invocation.prefer ? QByteArray::fromStdString(DumpRoad(merged.road))
                            : QByteArray::fromStdString(MarkedMergeText(*base, *ours, *theirs));
    if (const int written = Write(out, result, lead); written != kSuccess)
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
