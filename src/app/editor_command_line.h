#pragma once

// The command line of brevalt: the road to open, or a question about the program itself.
// Read before the application starts, so that it answers without a display.

#include <QString>
#include <QStringList>

#include <optional>

namespace brevalt {

enum class EditorCommand {
    Edit,    // open the window
    Help,    // print the usage
    Version, // print the version
};

struct EditorInvocation {
    EditorCommand command = EditorCommand::Edit;
    std::optional<QString> file; // Edit: the road to load once the window is on screen

    friend bool operator==(const EditorInvocation&, const EditorInvocation&) = default;
};

struct ParsedEditorCommandLine {
    std::optional<EditorInvocation> invocation; // present exactly when error is empty
    QString error;                              // what is wrong, one line
};

// Parses the arguments after the program name: at most one file, -h/--help, -v/--version,
// nothing else. "--" ends the options, so a file may be named "-x"; a lone "-" is a file
// name. -h/--help anywhere asks for the usage, whatever else is given; else -v/--version
// anywhere asks for the version. Options of Qt's own (-platform, -style) are refused like any
// other.
ParsedEditorCommandLine ParseEditorCommandLine(const QStringList& args);

// The usage text, ending in a newline.
QString EditorUsageText();

} // namespace brevalt
