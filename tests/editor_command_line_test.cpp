// brevalt's command line, read as start-up reads it, before there is an application or a
// display: which road to open, the help, the version, and what is refused.

#include "editor_command_line.h"

#include <QTest>

using namespace brevalt;

namespace {

// Builds the expected result of an editing start: with no file it stands for the new road,
// otherwise it carries the file name exactly as given.
EditorInvocation Edit(std::optional<QString> file = {}) {
    return EditorInvocation{EditorCommand::Edit, std::move(file)};
}

// Help and Version carry no file, so any file given alongside them is expected to be dropped.
const EditorInvocation kHelp{EditorCommand::Help, {}};
const EditorInvocation kVersion{EditorCommand::Version, {}};

} // namespace

// Registers EditorInvocation with Qt's meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(brevalt::EditorInvocation)

class EditorCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the arguments after the program's name, the invocation expected and the
    // error; a non-empty error means no invocation, so refused rows carry a default
    // EditorInvocation that is never compared.
    void commandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<EditorInvocation>("invocation"); // when error is empty
        QTest::addColumn<QString>("error");
        const auto takes = [](const char* name, QStringList args, EditorInvocation invocation) {
            QTest::newRow(name) << args << invocation << QString();
        };
        const auto refuses = [](const char* name, QStringList args, const char* error) {
            QTest::newRow(name) << args << EditorInvocation{} << QString(error);
        };
        takes("nothing: the new road", {}, Edit());
        takes("one file", {"road.bin"}, Edit("road.bin"));
        takes("a path with spaces", {"my roads/first road.bin"}, Edit("my roads/first road.bin"));
        takes("- is a file's name", {"-"}, Edit("-"));
        // After "--" every argument is a file, even one starting with a dash, and "--" itself is
        // no file: {"road.bin", "--"} still names one file.
        takes("-- ends the options", {"--", "-x.bin"}, Edit("-x.bin"));
        takes("a file before --", {"road.bin", "--"}, Edit("road.bin"));
        takes("--help after -- is a file", {"--", "--help"}, Edit("--help"));
        takes("-h", {"-h"}, kHelp);
        takes("--help", {"--help"}, kHelp);
        // Help outranks files, a later --version and an unknown option met before it; Version
        // likewise outranks files and unknown options.
        takes("--help with a file", {"road.bin", "--help"}, kHelp);
        takes("--help with two files", {"a.bin", "b.bin", "--help"}, kHelp);
        takes("--help after an unknown option", {"--frob", "--help"}, kHelp);
        takes("-h run together with -v", {"-vh"}, kHelp);
        takes("-h before -v", {"-h", "--version"}, kHelp);
        takes("-v", {"-v"}, kVersion);
        takes("--version", {"--version"}, kVersion);
        takes("--version with a file", {"road.bin", "--version"}, kVersion);
        takes("--version after an unknown option", {"-x", "--version"}, kVersion);
        refuses("an unknown short option", {"-x"}, "unknown option -x");
        refuses("an unknown long option", {"--frob"}, "unknown option --frob");
        // For "--frob=3" the error names only the part before '='.
        refuses("an unknown option with a value", {"--frob=3"}, "unknown option --frob");
        refuses("an unknown option after a file", {"road.bin", "-q"}, "unknown option -q");
        // Qt's own options such as -platform and -style are refused like any unknown option.
        refuses("Qt's -platform", {"-platform", "offscreen"}, "unknown option -platform");
        refuses("Qt's -style=", {"-style=fusion", "road.bin"}, "unknown option -style");
        // The count in the error takes in every file, those after "--" and a repeated "-"
        // included.
        refuses("two files", {"a.bin", "b.bin"}, "takes one file, not 2");
        refuses("two files around --", {"a.bin", "--", "-b.bin"}, "takes one file, not 2");
        refuses("three files", {"a.bin", "b.bin", "c.bin"}, "takes one file, not 3");
        refuses("- twice", {"-", "-"}, "takes one file, not 2");
    }

    void commandLines() {
        QFETCH(QStringList, args);
        QFETCH(EditorInvocation, invocation);
        QFETCH(QString, error);
        const ParsedEditorCommandLine parsed = ParseEditorCommandLine(args);
        QCOMPARE(parsed.error, error);
        // An invocation is present exactly when no error is expected.
        QCOMPARE(parsed.invocation.has_value(), error.isEmpty());
        if (parsed.invocation) {
            QCOMPARE(int(parsed.invocation->command), int(invocation.command));
            QCOMPARE(parsed.invocation->file, invocation.file);
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(EditorCommandLineTest)
#include "editor_command_line_test.moc"
