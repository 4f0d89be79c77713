/*
 * Turns the brevalt-road tool's arguments into an Invocation or one error line, and builds its
 * usage text, both driven by the kCommands table. ParseCommandLine looks the first argument up in
 * that table, registers -h, -v and only the options named by that command's bit mask with a
 * QCommandLineParser, then reads each accepted option, checks the number of files and any required
 * output, and returns the result. UsageText walks the same table for each command's synopsis and
 * summary, then appends a fixed section on options, files and exit status.
 */
#include "command_line.h"

#include "road_render.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstring>

namespace brevalt {

namespace {

// The options a command takes besides -h and -v, which every command takes.
enum CommandOptions : unsigned {
    // Each option is its own bit, so a command's set is an OR of them, tested with & in
    // ParseCommandLine.
    kNoOptions = 0,
    kJson = 1,
    kOutput = 2,
    kScale = 4,
    kPrefer = 8,
    kText = 16,
    kName = 32,
    kTextconv = 64,
};

// One command: its shape on the command line and its lines in the usage. A new command is
// one more entry here and one more case where the tool runs it.
struct CommandShape {
    // Matched exactly, case included, against the first argument.
    const char* name;
    ToolCommand command;
    const char* synopsis; // the usage line after the program's name; a "\n" continues it
    const char* summary;  // the usage's description; a "\n" continues it on a line of its own
    // Counted against the positional arguments after the command name by FileCountFailure.
    int minFiles;
    int maxFiles;             // -1: no limit
    const char* missingFiles; // what the command needs when given too few
    unsigned options;
    // Also the word the error prints after "-o" when the output is missing.
    const char* requiredOutput; // what -o names when it must be given; nullptr when optional
    // Standard input can be read only once, so at most one of the files may be "-".
    bool oneStandardInput = false;
};

// The order here is the order of the usage's lines; each synopsis must begin with the command's
// name and one space, since UsageText skips that many characters.
constexpr CommandShape kCommands[] = {
    {"new", ToolCommand::New, "new OUT",
     "write the new road as Brevalt saves it right after start-up", 1, 1, "an output file",
     kNoOptions, nullptr},
    {"info", ToolCommand::Info, "info [--json] FILE",
     "describe the road; --json: as one JSON object", 1, 1, "a road file", kJson, nullptr},
    {"check", ToolCommand::Check, "check [--json] FILE...",
     "list what in the roads Brevalt never writes itself; --json: as\none JSON object", 1, -1,
     "a road file", kJson, nullptr},
    {"finish", ToolCommand::Finish, "finish FILE [-o OUT]",
     "write the road as Brevalt saves it after loading it; in place\nwithout -o", 1, 1,
     "a road file", kOutput, nullptr},
    {"render", ToolCommand::Render, "render FILE -o OUT.png [--scale N]",
     "draw the road as a PNG, N pixels a cell (1-64, default 8)", 1, 1, "a road file",
     kOutput | kScale, "OUT.png"},
    {"dump", ToolCommand::Dump, "dump [--textconv] FILE [-o OUT]",
     "write the road as text; to standard output without -o;\n--textconv: a file that is not a "
     "road as one line saying so",
     1, 1, "a road file", kOutput | kTextconv, nullptr},
    {"build", ToolCommand::Build, "build TEXT -o OUT",
     "write the road that the text describes, or list every error\nin the text", 1, 1,
     "a road text", kOutput, "OUT"},
    {"diff", ToolCommand::Diff, "diff [--json] A B",
     "list how road B differs from road A, one line a difference;\n--json: as one JSON object", 2,
     2, "two road files", kJson, nullptr, true},
    {"merge", ToolCommand::Merge,
     "merge BASE OURS THEIRS [-o OUT] [--prefer ours|theirs]\n[--text] [--name PATH]",
     "merge the changes of two roads made from BASE, by meaning; in\nplace of OURS without -o; "
     "--text: as a road text with each\nconflict marked",
     3, 3, "three road files", kOutput | kPrefer | kText | kName, nullptr, true},
};

// Descriptions are left empty because UsageText writes the help itself; options given a value name
// take a value.
struct ToolOptions {
    QCommandLineOption help{{"h", "help"}, {}};
    QCommandLineOption version{{"v", "version"}, {}};
    QCommandLineOption json{"json"};
    QCommandLineOption output{{"o", "output"}, {}, "OUT"};
    QCommandLineOption scale{"scale", {}, "N"};
    QCommandLineOption prefer{"prefer", {}, "SIDE"};
    QCommandLineOption text{"text"};
    QCommandLineOption name{"name", {}, "PATH"};
    QCommandLineOption textconv{"textconv"};
};

// A null result means no such command; ParseCommandLine reports it only after -h, -v and parse
// errors.
const CommandShape* FindCommand(const QString& name) {
    const auto shape = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const CommandShape& c) { return name == c.name; });
    return shape == std::end(kCommands) ? nullptr : shape;
}

// Exactly one of the invocation and the error is set in each result.
ParsedCommandLine Error(const QString& what) {
    return ParsedCommandLine{std::nullopt, what};
}

ParsedCommandLine Success(Invocation invocation) {
    return ParsedCommandLine{std::move(invocation), {}};
}

// Every invocation starts at the default scale, so render without --scale uses
// kDefaultRenderScale.
Invocation Start(ToolCommand command) {
    Invocation invocation;
    invocation.command = command;
    invocation.scale = kDefaultRenderScale;
    return invocation;
}

// Decimal digits only, no sign or space, from kMinRenderScale to kMaxRenderScale, nothing else.
std::optional<int> ParseScale(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    int scale = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Capping at kMaxRenderScale + 1 keeps a long run of digits from overflowing while still
        // failing the range check: "99999999999" stops at the cap and is refused. Leading zeros
        // pass, so "08" gives 8.
        scale = std::min(scale * 10 + (c.unicode() - u'0'), kMaxRenderScale + 1);
    }
    if (scale < kMinRenderScale || scale > kMaxRenderScale)
        return std::nullopt;
    return scale;
}

QString ParseFailure(const QCommandLineParser& parser, const CommandShape* shape) {
    // Unknown options are reported before any other parse error, and only the first of them.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // Qt gives the name alone; one letter is a short option, the rest long ones.
        const QString option = (unknown.first().size() == 1 ? "-" : "--") + unknown.first();
        // With a known command the option may exist for another command, so the line names the
        // command: "info has no option -o", since info accepts only --json.
        return shape ? QString::fromLatin1(shape->name) + " has no option " + option
                     : "unknown option " + option;
    }
    // Qt's own words for a missing or an unexpected value ("Missing value after
    // '--scale'."), shaped as the rest of our error lines.
    QString text = parser.errorText();
    // Qt's text ends in a full stop and starts with a capital; both are changed to match the
    // tool's other error lines.
    if (text.endsWith(u'.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// The option as the usage names it: "--scale", "-o/--output".
QString OptionName(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? "-" : "--") + name;
    return names.join(u'/');
}

// The value given to an option that may be given once: none, the one, or an error.
struct OptionValue {
    std::optional<QString> value;
    QString error;
};

OptionValue OnceGiven(const QCommandLineParser& parser, const QCommandLineOption& option) {
    // values lists every occurrence, so "-o a -o b" is refused rather than one of them being
    // taken.
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return {std::nullopt, OptionName(option) + " given twice"};
    if (values.isEmpty())
        return {};
    return {values.first(), {}};
}

// The files the command is given, counted against what it takes.
QString FileCountFailure(const CommandShape& shape, qsizetype count) {
    const QString name = QString::fromLatin1(shape.name);
    // For example, diff given one file gives "diff needs two road files".
    if (count < shape.minFiles)
        return name + " needs " + shape.missingFiles;
    // A maxFiles of -1 skips this check; diff given three files gives "diff takes 2 files, not 3",
    // and finish given two "finish takes one file, not 2".
    if (shape.maxFiles >= 0 && count > shape.maxFiles)
        return name + " takes " +
               (shape.maxFiles == 1 ? QStringLiteral("one file")
                                    : QStringLiteral("%1 files").arg(shape.maxFiles)) +
               ", not " + QString::number(count);
    // An empty string means the count is within range.
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& args) {
    // The command comes first and decides which options the rest may hold.
    const CommandShape* shape = args.isEmpty() ? nullptr : FindCommand(args.first());
    const unsigned accepted = shape ? shape->options : kNoOptions;

    const ToolOptions options;
    QCommandLineParser parser;
    parser.addOption(options.help);
    parser.addOption(options.version);
    const std::pair<CommandOptions, const QCommandLineOption*> byCommand[] = {
        {kJson, &options.json},        {kOutput, &options.output}, {kScale, &options.scale},
        {kPrefer, &options.prefer},    {kText, &options.text},     {kName, &options.name},
        {kTextconv, &options.textconv}};
    for (const auto& [flag, option] : byCommand) {
        if (accepted & flag)
            parser.addOption(*option);
    }

    // The parser treats the first entry as the program's name, so one is prepended; the command
    // then becomes the first positional argument.
    const bool parsed = parser.parse(QStringList{QStringLiteral("brevalt-road")} + args);
    // Help and version are checked before the parse result and the command, so in this code either
    // one set wins over every failure checked below.
    if (parser.isSet(options.help))
        return Success(Start(ToolCommand::Help));
    if (parser.isSet(options.version))
        return Success(Start(ToolCommand::Version));
    if (!parsed)
        return Error(ParseFailure(parser, shape));
    // Empty arguments parse without error, so this case is caught here.
    if (args.isEmpty())
        return Error("no command given");
    if (!shape)
        return Error("unknown command " + args.first());

    Invocation invocation = Start(shape->command);
    // mid(1) drops the command name itself.
    invocation.files = parser.positionalArguments().mid(1);
    // Fields for options a command does not take keep the values Start gave them.
    if (accepted & kJson)
        invocation.json = parser.isSet(options.json);
    if (accepted & kOutput) {
        const OptionValue output = OnceGiven(parser, options.output);
        if (!output.error.isEmpty())
            return Error(output.error);
        invocation.output = output.value;
    }
    if (accepted & kScale) {
        const OptionValue given = OnceGiven(parser, options.scale);
        if (!given.error.isEmpty())
            return Error(given.error);
        if (given.value) {
            const std::optional<int> scale = ParseScale(*given.value);
            if (!scale)
                return Error(QStringLiteral("scale %1 is not a whole number from %2 to %3")
                                 .arg(*given.value)
                                 .arg(kMinRenderScale)
                                 .arg(kMaxRenderScale));
            invocation.scale = *scale;
        }
    }
    if (accepted & kPrefer) {
        const OptionValue side = OnceGiven(parser, options.prefer);
        if (!side.error.isEmpty())
            return Error(side.error);
        // side.value is optional: an empty one equals neither word and skips all three branches,
        // leaving prefer as Start left it.
        if (side.value == QLatin1String("ours"))
            invocation.prefer = MergeSide::Ours;
        else if (side.value == QLatin1String("theirs"))
            invocation.prefer = MergeSide::Theirs;
        else if (side.value)
            return Error("--prefer takes ours or theirs, not " + *side.value);
    }
    if (accepted & kText)
        invocation.text = parser.isSet(options.text);
    if (accepted & kName) {
        const OptionValue name = OnceGiven(parser, options.name);
        if (!name.error.isEmpty())
            return Error(name.error);
        // "--name=" gives an empty value, which is refused here.
        if (name.value && name.value->isEmpty())
            return Error("--name takes a path, not an empty one");
        invocation.name = name.value;
    }
    if (accepted & kTextconv)
        invocation.textconv = parser.isSet(options.textconv);

    // File counts are checked after the options, so an option error is reported first.
    if (const QString failure = FileCountFailure(*shape, invocation.files.size());
        !failure.isEmpty())
        return Error(failure);
    // Only render and build set requiredOutput: "render needs -o OUT.png".
    if (shape->requiredOutput && !invocation.output)
        return Error(QString::fromLatin1(shape->name) + " needs -o " + shape->requiredOutput);
    // Counts entries that are exactly "-"; only diff and merge set oneStandardInput.
    if (shape->oneStandardInput && invocation.files.count(QStringLiteral("-")) > 1)
        return Error(QString::fromLatin1(shape->name) +
                     " reads standard input once: only one file may be -");
    return Success(std::move(invocation));
}

QString UsageText() {
    // The width command names are padded to in the Commands section; a summary's later lines are
    // indented by the same width so they line up.
    constexpr int kSummaryColumn = 11;
    QString usage = "Usage:\n";
    for (const CommandShape& shape : kCommands) {
        const QString line = QStringLiteral("  brevalt-road %1 ").arg(shape.name);
        // Skipping the name and its space leaves the synopsis's arguments, as the prefix already
        // holds the name; each "\n" gets spaces as wide as that prefix, so a continued line starts
        // under the first argument, 20 columns in for merge.
        usage += line +
                 QString::fromLatin1(shape.synopsis + std::strlen(shape.name) + 1)
                     .replace("\n", "\n" + QString(line.size(), u' ')) +
                 "\n";
    }
    usage += "  brevalt-road -h | --help | -v | --version\n\nCommands:\n";
    for (const CommandShape& shape : kCommands) {
        const QString indent(kSummaryColumn, u' ');
        // leftJustified only pads and never cuts: "  info" becomes 11 characters with five spaces.
        const QString name = QStringLiteral("  %1").arg(shape.name).leftJustified(kSummaryColumn);
        usage += name + QString::fromLatin1(shape.summary).replace("\n", "\n" + indent) + "\n";
    }
    // The options, files and exit-status sections are fixed text, not built from kCommands.
    return usage + "\n"
                   "Options:\n"
                   "  -o, --output OUT  where finish, render, dump, build and merge write; finish\n"
                   "                    and merge in place, dump and merge --text to standard\n"
                   "                    output without it\n"
                   "  --scale N         render: N pixels a cell, 1-64 (default 8)\n"
                   "  --json            info, check and diff: one JSON object\n"
                   "  --prefer SIDE     merge: settle every conflict as ours or theirs\n"
                   "  --text            merge: the result as a road text, each conflict between\n"
                   "                    git's markers, ours first, for a hand to settle\n"
                   "  --name PATH       merge: PATH: before each line it tells, as git's %P names\n"
                   "                    the road being merged\n"
                   "  --textconv        dump: a file that is not a road is one line that says so,\n"
                   "                    and no failure, as git's textconv needs\n"
                   "  -h, --help        print this help\n"
                   "  -v, --version     print the version\n"
                   "  --                end the options: what follows are file names\n"
                   "\n"
                   "A FILE, diff's A and B and merge's BASE, OURS and THEIRS are roads: each a\n"
                   "regular file, a pipe such as <(git show A:r.bin), or - for standard input,\n"
                   "of exactly 1024 bytes; an empty BASE, as git gives for a road added on both\n"
                   "sides, is no ancestor: the new road stands for it. A pipe is read no further\n"
                   "than a byte past what it must hold. An OUT of - is standard output. Outputs\n"
                   "are written whole or not at all.\n"
                   "\n"
                   "A TEXT is a road as text, as dump writes it: a regular file, a pipe or -, at\n"
                   "most 1 MiB. build names each error in it as TEXT:LINE: what, TEXT being\n"
                   "\"standard input\" for -. man 5 brevalt-road-text describes the text.\n"
                   "\n"
                   "Exit status: 0 success; 1 check found something, diff a difference, or merge\n"
                   "a conflict, which it lists on standard error and keeps as OURS has it (marks,\n"
                   "with --text); 2 a usage error, a file that is not a road (but to dump\n"
                   "--textconv), a text with errors, or an output that cannot be written.\n";
}

} // namespace brevalt
