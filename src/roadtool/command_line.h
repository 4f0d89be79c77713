#pragma once

// The command line of brevalt-road: what to do, with which files and options.

#include <optional>
#include <string>
#include <vector>

namespace brevalt {

enum class ToolCommand { Help, Version, New, Info, Check, Finish, Render };

struct Invocation {
    ToolCommand command = ToolCommand::Help;
    std::vector<std::string> files;    // new: the output; check: one or more; else one road
    std::optional<std::string> output; // -o: finish (optional) and render (required)
    bool json = false;                 // info --json
    int scale = 0;                     // render --scale; kDefaultRenderScale when not given

    friend bool operator==(const Invocation&, const Invocation&) = default;
};

struct ParsedCommandLine {
    std::optional<Invocation> invocation; // present exactly when error is empty
    std::string error;                    // what is wrong, one line
};

// Parses the arguments after the program name. --help in the command's place or as an option
// of any command asks for the usage, whatever else is given; --version stands alone. "--"
// ends the options, so a file may be named "-x".
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text, ending in a newline.
std::string UsageText();

} // namespace brevalt
