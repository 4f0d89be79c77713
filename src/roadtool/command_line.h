#pragma once

// The command line of brevalt-road: what to do, with which files and options.

#include "road_merge.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brevalt {

enum class ToolCommand {
    Help,
    Version,
    New,
    Info,
    Check,
    Finish,
    Render,
    Dump,
    Build,
    Diff,
    Merge
};

struct Invocation {
    ToolCommand command = ToolCommand::Help;
    // new: the output; check: one or more roads; build: the text; diff: two roads; merge:
    // base, ours and theirs; else one road.
    QStringList files;
    // -o/--output: finish, dump and merge (optional), render and build (required).
    std::optional<QString> output;
    bool json = false;               // info, check and diff --json
    int scale = 0;                   // render --scale; kDefaultRenderScale when not given
    std::optional<MergeSide> prefer; // merge --prefer
    bool text = false;               // merge --text: the merge as a road text, conflicts marked
    std::optional<QString> name;     // merge --name: the road's path, before every line told
    bool textconv = false;           // dump --textconv: a file that is no road told as text

    friend bool operator==(const Invocation&, const Invocation&) = default;
};

struct ParsedCommandLine {
    std::optional<Invocation> invocation; // present exactly when error is empty
    QString error;                        // what is wrong, one line
};

// Parses the arguments after the program name: the command first, then its files and
// options in any order. Options take the usual forms (--scale 4, --scale=4, -o OUT, -oOUT,
// --output OUT); "--" ends them, so a file may be named "-x", and a lone "-" is a file name.
// -h/--help anywhere asks for the usage, whatever else is given; else -v/--version anywhere
// asks for the version.
ParsedCommandLine ParseCommandLine(const QStringList& args);

// The usage text, ending in a newline.
QString UsageText();

} // namespace brevalt
