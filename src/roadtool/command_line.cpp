#include "command_line.h"

#include "road_render.h"

#include <algorithm>

namespace brevalt {

namespace {

struct CommandSpec {
    const char* name;
    ToolCommand command;
    int minFiles;
    int maxFiles; // -1: no limit
    bool json;
    bool output;
    bool scale;
};

constexpr CommandSpec kCommands[] = {
    {"new", ToolCommand::New, 1, 1, false, false, false},
    {"info", ToolCommand::Info, 1, 1, true, false, false},
    {"check", ToolCommand::Check, 1, -1, false, false, false},
    {"finish", ToolCommand::Finish, 1, 1, false, true, false},
    {"render", ToolCommand::Render, 1, 1, false, true, true},
};

ParsedCommandLine Error(std::string what) {
    return ParsedCommandLine{std::nullopt, std::move(what)};
}

ParsedCommandLine Success(Invocation invocation) {
    return ParsedCommandLine{std::move(invocation), {}};
}

Invocation Start(ToolCommand command) {
    Invocation invocation;
    invocation.command = command;
    invocation.scale = kDefaultRenderScale;
    return invocation;
}

// Decimal digits only, no sign or space, from kMinRenderScale to kMaxRenderScale, nothing else.
std::optional<int> ParseScale(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    int scale = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        scale = std::min(scale * 10 + (c - '0'), kMaxRenderScale + 1);
    }
    if (scale < kMinRenderScale || scale > kMaxRenderScale)
        return std::nullopt;
    return scale;
}

bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    if (args.empty())
        return Error("no command given");
    if (args[0] == "--help")
        return Success(Start(ToolCommand::Help));
    if (args[0] == "--version") {
        if (args.size() > 1)
            return Error("--version takes no arguments");
        return Success(Start(ToolCommand::Version));
    }

    const auto spec = std::find_if(std::begin(kCommands), std::end(kCommands),
                                   [&](const CommandSpec& c) { return args[0] == c.name; });
    if (spec == std::end(kCommands))
        return Error(IsOption(args[0]) ? "unknown option " + args[0]
                                       : "unknown command " + args[0]);

    Invocation invocation = Start(spec->command);
    bool scaleGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !IsOption(arg)) {
            invocation.files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            return Success(Start(ToolCommand::Help));
        } else if (arg == "--json" && spec->json) {
            invocation.json = true;
        } else if ((arg == "-o" && spec->output) || (arg == "--scale" && spec->scale)) {
            if (i + 1 == args.size())
                return Error(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "-o") {
                if (invocation.output)
                    return Error("-o given twice");
                invocation.output = value;
            } else {
                if (scaleGiven)
                    return Error("--scale given twice");
                const std::optional<int> scale = ParseScale(value);
                if (!scale)
                    return Error("scale " + value + " is not a whole number from " +
                                 std::to_string(kMinRenderScale) + " to " +
                                 std::to_string(kMaxRenderScale));
                invocation.scale = *scale;
                scaleGiven = true;
            }
        } else {
            return Error(std::string(spec->name) + " has no option " + arg);
        }
    }

    const int count = static_cast<int>(invocation.files.size());
    if (count < spec->minFiles)
        return Error(std::string(spec->name) + " needs " +
                     (spec->command == ToolCommand::New ? "an output file" : "a road file"));
    if (spec->maxFiles >= 0 && count > spec->maxFiles)
        return Error(std::string(spec->name) + " takes one file, not " + std::to_string(count));
    if (spec->command == ToolCommand::Render && !invocation.output)
        return Error("render needs -o OUT.png");
    return Success(std::move(invocation));
}

std::string UsageText() {
    return "Usage:\n"
           "  brevalt-road new OUT\n"
           "  brevalt-road info [--json] FILE\n"
           "  brevalt-road check FILE...\n"
           "  brevalt-road finish FILE [-o OUT]\n"
           "  brevalt-road render FILE -o OUT.png [--scale N]\n"
           "  brevalt-road --help | --version\n"
           "\n"
           "  new      write the new road as Brevalt saves it right after start-up\n"
           "  info     describe the road; --json: as one JSON object\n"
           "  check    list what in the roads Brevalt never writes itself\n"
           "  finish   write the road as Brevalt saves it after loading it; in place\n"
           "           without -o\n"
           "  render   draw the road as a PNG, N pixels a cell (1-64, default 8)\n"
           "\n"
           "A FILE is a road: a regular file of exactly 1024 bytes. Outputs are written\n"
           "whole or not at all. Exit status: 0 success; 1 check found something; 2 a\n"
           "usage error, a file that is not a road, or an output that cannot be written.\n";
}

} // namespace brevalt
