// brevalt-road's bash completion as bash runs it: sourced into a plain bash (no
// bash-completion package needed), registered for the command, and its function called with
// the words of a command line in a folder of roads, pictures and other files.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Path of the completion script, fixed when the test is built; each bash run gets it as $1 and
// sources it.
const QString kCompletion = QStringLiteral(BREVALT_ROAD_COMPLETION);

// exitCode stays -1 when bash did not exit normally, as after the kill on timeout, so a hung or
// crashed run fails the exit-code comparisons.
struct BashRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `script` in a bash that reads no start-up files, with `args` as $1, $2, ...
BashRun RunBash(const QString& script, const QStringList& args) {
    QProcess bash;
    // The "bash" after the script becomes $0, so the first entry of args is $1.
    bash.start("bash", QStringList{"--norc", "--noprofile", "-c", script, "bash"} + args);
    BashRun run;
    // Waits up to 60 seconds; on timeout the process is killed and waited for again, so the output
    // read below is whatever bash wrote before it ended.
    if (!bash.waitForFinished(60000)) {
        bash.kill();
        bash.waitForFinished();
    }
    run.exitCode = bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1;
    run.out = bash.readAllStandardOutput();
    run.err = bash.readAllStandardError();
    return run;
}

// Takes its argument by value and sorts the copy, letting replies be compared without regard to
// the order the completion produced them in.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

class RoadToolCompletionTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

  private slots:
    // Empty files are enough because the completion looks only at names: .bin roads, a .png
    // picture, a .txt text, a name with a space, a name starting with a dash, and a folder holding
    // one road and one text.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QDir dir(folder_.path());
        QVERIFY(dir.mkdir("sub"));
        for (const char* name :
             {"a.bin", "b.png", "c.txt", "two words.bin", "-x.bin", "sub/d.bin", "sub/e.txt"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // Besides the registration line, an empty stderr shows that sourcing the script printed no
    // errors.
    void theCompletionIsRegisteredForTheCommand() {
        const BashRun run = RunBash("source \"$1\" && complete -p brevalt-road", {kCompletion});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("complete -F _brevalt_road brevalt-road\n"));
    }

    // The words typed so far, the last being the one completed, and what the completion
    // offers for it.
    void completes_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("replies");
        const auto row = [](const char* name, QStringList words, QStringList replies) {
            QTest::newRow(name) << words << replies;
        };
        // Folders appear among the roads so the user can descend into them. The leading-dash road
        // is offered because a word of "" does not start with a dash. anyFile adds the picture and
        // the text.
        const QStringList roads{"a.bin", "sub", "two words.bin", "-x.bin"};
        const QStringList anyFile{"a.bin", "b.png", "c.txt", "sub", "two words.bin", "-x.bin"};
        row("commands", {""},
            {"build", "check", "diff", "dump", "finish", "info", "merge", "new", "render"});
        row("a command by its start", {"fi"}, {"finish"});
        row("commands sharing a start", {"d"}, {"diff", "dump"});
        row("options in the command's place", {"-"}, {"-h", "--help", "-v", "--version"});
        // Help and version are options of every command too.
        const QStringList common{"-h", "--help", "-v", "--version", "--"};
        row("new's options", {"new", "-"}, common);
        row("info's options", {"info", "-"}, common + QStringList{"--json"});
        row("check's options", {"check", "a.bin", "-"}, common + QStringList{"--json"});
        row("finish's options", {"finish", "-"}, common + QStringList{"-o", "--output"});
        row("render's long options", {"render", "a.bin", "--"},
            {"--help", "--version", "--output", "--scale", "--"});
        row("dump's options", {"dump", "-"}, common + QStringList{"-o", "--output", "--textconv"});
        row("build's options", {"build", "c.txt", "-"}, common + QStringList{"-o", "--output"});
        row("diff's options", {"diff", "a.bin", "-"}, common + QStringList{"--json"});
        row("merge's options", {"merge", "a.bin", "-"},
            common + QStringList{"-o", "--output", "--prefer", "--text", "--name"});
        row("merge's long options by their start", {"merge", "a.bin", "--t"}, {"--text"});
        row("the version after a command", {"info", "a.bin", "--v"}, {"--version"});
        row("merge --prefer: the sides", {"merge", "--prefer", ""}, {"ours", "theirs"});
        // A typed --prefer=th arrives as the three words --prefer, = and th because bash breaks
        // words at =, so these rows give "=" as a word of its own.
        row("merge --prefer=: a side by its start", {"merge", "--prefer", "=", "th"}, {"theirs"});
        row("merge: roads", {"merge", "a.bin", ""}, roads);
        row("merge -o: roads", {"merge", "a.bin", "a.bin", "a.bin", "-o", ""}, roads);
        row("merge --text -o: any file for the text",
            {"merge", "--text", "a.bin", "a.bin", "a.bin", "-o", ""}, anyFile);
        row("merge -o= after --text: a text by its start",
            {"merge", "a.bin", "a.bin", "a.bin", "--text", "--output", "=", "c"}, {"c.txt"});
        row("merge --name: the road's path", {"merge", "--name", ""}, roads);
        row("merge --name=: a road by its start", {"merge", "--name", "=", "tw"},
            {"two words.bin"});
        // A value being typed for --name is a path, so a dash here matches -x.bin instead of the
        // option list.
        row("merge --name: a road named like an option, not the options", {"merge", "--name", "-"},
            {"-x.bin"});
        row("roads for info", {"info", ""}, roads);
        row("roads for check after a road", {"check", "a.bin", ""}, roads);
        row("a road by its start", {"finish", "tw"}, {"two words.bin"});
        row("roads in a folder", {"info", "sub/"}, {"sub/d.bin"});
        row("a file after --, even with a dash", {"info", "--", "-"}, {"-x.bin"});
        row("an output file for new", {"new", ""}, roads);
        row("finish -o: roads", {"finish", "a.bin", "-o", ""}, roads);
        row("render -o: pictures", {"render", "a.bin", "-o", ""}, {"b.png", "sub"});
        row("render --output: pictures", {"render", "--output", "b"}, {"b.png"});
        row("render --output=: pictures", {"render", "a.bin", "--output", "=", ""},
            {"b.png", "sub"});
        row("render --output= with nothing after it", {"render", "a.bin", "--output", "="},
            {"b.png", "sub"});
        // --scale takes no file, so the expected reply list is empty.
        row("render --scale: nothing to offer", {"render", "a.bin", "--scale", ""}, {});
        row("a road to dump", {"dump", ""}, roads);
        row("roads for diff after a road", {"diff", "a.bin", ""}, roads);
        row("a road for diff by its start", {"diff", "a.bin", "tw"}, {"two words.bin"});
        row("build: texts are any file", {"build", ""}, anyFile);
        row("build: any file in a folder", {"build", "sub/"}, {"sub/d.bin", "sub/e.txt"});
        row("build -o: roads", {"build", "c.txt", "-o", ""}, roads);
        row("build --output=: roads", {"build", "c.txt", "--output", "=", ""}, roads);
        row("dump -o: any file for the text", {"dump", "a.bin", "-o", ""}, anyFile);
        row("dump --output=: a text by its start", {"dump", "a.bin", "--output", "=", "c"},
            {"c.txt"});
        row("an unknown command: nothing", {"draw", ""}, {});
    }

    // Each row's words follow brevalt-road on a simulated command line, and the printed COMPREPLY
    // is compared with the expected replies.
    void completes() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, replies);
        // The function is the one `complete -p` names, called as bash calls it.
        const QString script = R"(
source "$1" || exit 1
cd "$2" || exit 1
shift 2
function=$(complete -p brevalt-road | sed -n 's/.*-F \([^ ]*\).*/\1/p')
COMP_WORDS=(brevalt-road "$@")
COMP_CWORD=$#
COMP_LINE="${COMP_WORDS[*]}"
COMP_POINT=${#COMP_LINE}
"$function" brevalt-road "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
for reply in "${COMPREPLY[@]}"; do
    printf '%s\n' "$reply"
done
)";
        // The script shifts off the completion path and folder, leaving the row's words as $@.
        // COMP_CWORD=$# makes the last word the current one: for {"merge", "a.bin", ""} COMP_WORDS
        // is (brevalt-road merge a.bin ""), COMP_CWORD is 3, and the function gets "" as the
        // current word and a.bin as the previous.
        const BashRun run = RunBash(script, QStringList{kCompletion, folder_.path()} + words);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // Each reply is printed with a trailing newline, so the split ends with an empty string;
        // takeLast checks and drops it. No replies give an empty output, which splits to {""} and
        // leaves nothing after takeLast.
        QStringList got = QString::fromUtf8(run.out).split(u'\n');
        QCOMPARE(got.takeLast(), QString()); // the last line's end
        // Output "\n" splits to {"", ""} and leaves {""} after takeLast; the check below treats
        // that single empty reply as no replies at all.
        if (got == QStringList{QString()})
            got.clear();
        QCOMPARE(Sorted(got), Sorted(replies));
    }
};

// A core application without a GUI is enough because the test only runs processes and compares
// their output.
QTEST_GUILESS_MAIN(RoadToolCompletionTest)
#include "roadtool_completion_test.moc"
