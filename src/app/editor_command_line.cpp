#include "editor_command_line.h"

#include <QCommandLineParser>

namespace brevalt {

namespace {

ParsedEditorCommandLine Error(const QString& what) {
    return ParsedEditorCommandLine{std::nullopt, what};
}

ParsedEditorCommandLine Success(EditorCommand command, std::optional<QString> file = {}) {
    return ParsedEditorCommandLine{EditorInvocation{command, std::move(file)}, {}};
}

// The option refused, as the user typed it, without a value given with "=": Qt names only the
// first letter of a "-platform" that it reads as letters run together. Every option before a
// "--" is refused by the time this is asked, since -h and -v, alone or run together with
// others, answer before any error.
QString RefusedOption(const QStringList& args, const QCommandLineParser& parser) {
    for (const QString& arg : args) {
        if (arg == QLatin1String("--"))
            break;
        if (arg.startsWith(u'-') && arg != QLatin1String("-"))
            return "unknown option " + arg.section(u'=', 0, 0);
    }
    return parser.errorText();
}

} // namespace

ParsedEditorCommandLine ParseEditorCommandLine(const QStringList& args) {
    const QCommandLineOption help({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);

    const bool parsed = parser.parse(QStringList{QStringLiteral("brevalt")} + args);
    if (parser.isSet(help))
        return Success(EditorCommand::Help);
    if (parser.isSet(version))
        return Success(EditorCommand::Version);
    if (!parsed)
        return Error(RefusedOption(args, parser));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Error(QStringLiteral("takes one file, not %1").arg(files.size()));
    if (files.isEmpty())
        return Success(EditorCommand::Edit);
    return Success(EditorCommand::Edit, files.first());
}

QString EditorUsageText() {
    return "Usage:\n"
           "  brevalt [FILE]\n"
           "  brevalt -h | --help | -v | --version\n"
           "\n"
           "Opens the editor's window on a new road, or with the road file FILE loaded as\n"
           "the Load button loads it: \"Loaded OK\", or \"Load failed.\" and the new road.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help\n"
           "  -v, --version  print the version\n"
           "  --             end the options: what follows is the file's name\n"
           "\n"
           "Exit status: 0 once the window is closed, and after the help or the version;\n"
           "1 without a display to show the window on; 2 a usage error.\n";
}

} // namespace brevalt
