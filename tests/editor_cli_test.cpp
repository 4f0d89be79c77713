// The brevalt executable before it opens a window: the help, the version and the usage errors
// as a shell meets them, from the real process with neither DISPLAY nor QT_QPA_PLATFORM in its
// environment, which none of them needs.

#include "editor_command_line.h"
#include "process_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

const QString kEditor = QStringLiteral(BREVALT_EDITOR_PATH);

// Where the process's standard output goes.
enum class Output { Pipe, Full };

Outcome RunEditor(const QString& dir, const QStringList& args, Output output) {
    QProcess process;
    process.setProgram(kEditor);
    process.setArguments(args);
    process.setWorkingDirectory(dir);
    process.setProcessEnvironment(EnvironmentWithoutDisplay());
    if (output == Output::Full)
        process.setStandardOutputFile("/dev/full");
    process.start();
    return Finish(process);
}

QByteArray UsageError(const char* what) {
    return QByteArray("brevalt: ") + what + " (see 'brevalt --help')\n";
}

} // namespace

Q_DECLARE_METATYPE(Output)

class EditorCliTest : public QObject {
    Q_OBJECT

  private slots:
    // Each answer on its own stream with its exit status, in one line for an error; a road
    // named on the command line still needs a display, which the run says it lacks.
    void answersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Output>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray usage = EditorUsageText().toLocal8Bit();
        const QByteArray version("brevalt " BREVALT_EXPECTED_VERSION "\n");
        const QByteArray none;
        const auto row = [](const char* name, QStringList args, int exitCode, QByteArray out,
                            QByteArray err, Output output = Output::Pipe) {
            QTest::newRow(name) << args << output << exitCode << out << err;
        };
        row("-h", {"-h"}, 0, usage, none);
        row("--help", {"--help"}, 0, usage, none);
        row("--help with a file and an unknown option", {"road.bin", "-x", "--help"}, 0, usage,
            none);
        row("-v", {"-v"}, 0, version, none);
        row("--version", {"--version"}, 0, version, none);
        row("an unknown option", {"-x"}, 2, none, UsageError("unknown option -x"));
        row("an unknown long option with a file", {"--frob", "road.bin"}, 2, none,
            UsageError("unknown option --frob"));
        row("Qt's -platform", {"-platform", "offscreen"}, 2, none,
            UsageError("unknown option -platform"));
        row("two files", {"a.bin", "b.bin"}, 2, none, UsageError("takes one file, not 2"));
        row("a file", {"road.bin"}, 1, none,
            "brevalt: no display to show the window on (set DISPLAY, or run it under Xvfb)\n");
        row("--help to a full output", {"--help"}, 2, none,
            "brevalt: standard output: cannot be written: No space left on device\n", Output::Full);
    }

    void answersWithoutADisplay() {
        QFETCH(QStringList, args);
        QFETCH(Output, output);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Outcome outcome = RunEditor(dir.path(), args, output);
        QVERIFY(outcome.finished);
        QVERIFY(!outcome.crashed);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.exitCode, exitCode);
    }
};

QTEST_GUILESS_MAIN(EditorCliTest)
#include "editor_cli_test.moc"
