// The brevalt-road executable as a script meets it: real files in a scratch folder, the real
// process, its exit status, its output and what it leaves on disk. It runs with neither
// DISPLAY nor QT_QPA_PLATFORM in its environment.

#include "colour_support.h"
#include "edited_roads.h"
#include "file_support.h"
#include "image_support.h"
#include "new_road.h"
#include "process_support.h"
#include "road_diff.h"
#include "road_merge.h"
#include "road_merge_text.h"
#include "road_text.h"
#include "tool_files.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <random>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// The tool's path, fixed when the test is built. Every run starts this file except an unprivileged
// run under root, and the git repositories put its folder first on the PATH so that "brevalt-road"
// means this build.
const QString kTool = QStringLiteral(BREVALT_ROAD_PATH);

// What the tool's process runs under besides its arguments and its standard input.
enum class Condition {
    // Nothing changed: the child keeps the test's limits, user and descriptors, apart from the
    // standard streams QProcess sets up itself.
    Plain,
    // No file the tool writes may grow beyond 512 bytes, so every write of a road or a
    // picture fails the way a full disk makes it fail.
    FileSizeLimit,
    // As a user who owns nothing in the scratch folder: the test's own user, or nobody when
    // the test runs as root, whom a mode of 000 does not stop.
    Unprivileged,
    // Standard output is /dev/full, where every write fails for want of space.
    FullStandardOutput,
    // Standard input is open for writing only, so every read from it fails.
    WriteOnlyStandardInput,
};

// The exit status of a child that could not give up root's privileges.
constexpr int kCannotDropPrivileges = 77;
// Used as both the group id and the user id the child switches to, and only when the test itself
// runs as root.
constexpr uid_t kNobody = 65534;

// The tool as a user without privileges can run it: when the test runs as root, a copy in a
// folder that anyone may enter, since the build folder may lie where nobody can reach it.
QString ToolForUnprivileged() {
    // A user other than root runs the build's own file. The Unprivileged child keeps that user, so
    // it needs no copy.
    if (::geteuid() != 0)
        return kTool;
    // Static, so the folder and the copy in it are made on the first call alone and last until the
    // test process ends. Every later unprivileged run under root reuses them.
    static QTemporaryDir folder;
    // QTemporaryDir makes its folder for its owner alone. So the folder is widened to 0755 and the
    // copy is made executable for everyone, which lets nobody reach and run it.
    static const QString copy = [] {
        const QString path = folder.path() + "/brevalt-road";
        QFile::copy(kTool, path);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }();
    // The same path on every call, since the lambda runs only once.
    return copy;
}

// Runs the tool in `dir` without a display, with `input` on its standard input (a pipe that
// is closed after it).
Outcome RunTool(const QString& dir, const QStringList& args, Condition condition = Condition::Plain,
                const QByteArray& input = {}) {
    // A fresh QProcess on each call, so no setting of one run carries into the next.
    QProcess process;
    // Only the Unprivileged case may need the copy: under root, the switched child could not reach
    // a build folder closed to others.
    process.setProgram(condition == Condition::Unprivileged ? ToolForUnprivileged() : kTool);
    process.setArguments(args);
    process.setWorkingDirectory(dir);
    process.setProcessEnvironment(EnvironmentWithoutDisplay());
    // Each case changes the child in one way only. The modifiers run in the child after fork and
    // before exec, so they bind the tool and never the test process.
    switch (condition) {
    case Condition::Plain:
        break;
    case Condition::FileSizeLimit:
        process.setChildProcessModifier([] {
            // Ignored, the signal turns into a plain EFBIG from write().
            ::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limit are both 512, so the tool cannot raise its soft limit back up. A
            // road alone is 1024 bytes, twice the bound, so every road write is cut short.
            const rlimit limit{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        break;
    case Condition::Unprivileged:
        process.setChildProcessModifier([] {
            // Only root switches. setgroups drops root's extra groups first, then setgid and then
            // setuid: once the user id is no longer 0 the process may change neither its groups
            // nor its group id, so the user must come last. Any failure ends the child before exec
            // with kCannotDropPrivileges, which refusals() turns into a skip.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(kCannotDropPrivileges);
        });
        break;
    case Condition::FullStandardOutput:
        // /dev/full accepts the open and fails every write with ENOSPC. That error is the "No
        // space left on device" the full-output refusals expect.
        process.setStandardOutputFile("/dev/full");
        break;
    case Condition::WriteOnlyStandardInput:
        process.setChildProcessModifier([] {
            // The new descriptor is copied onto descriptor 0, replacing the pipe QProcess had set
            // up, so any `input` never reaches the tool. A read from a descriptor opened
            // write-only fails with EBADF, which is told as "Bad file descriptor".
            const int fd = ::open("/dev/null", O_WRONLY);
            ::dup2(fd, STDIN_FILENO);
        });
        break;
    }
    // The process is started without waiting here. Finish, from process_support, takes the running
    // process and the bytes meant for its standard input, and makes the Outcome.
    process.start();
    return Finish(process, input);
}

// Runs `script` in a bash in `dir`, with the tool's path in $TOOL, the way a user's shell
// hands the tool pipes by name (<(...)) and endless streams. The names bash gives such pipes
// (/dev/fd/63) are written /dev/fd/N in what the script prints.
Outcome RunScript(const QString& dir, const QString& script) {
    // Bash is run from the PATH, not by a fixed path, and gets the same display-free environment
    // as the tool.
    QProcess bash;
    bash.setWorkingDirectory(dir);
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    // Scripts write "$TOOL" in double quotes, so a build path with spaces stays one word.
    environment.insert("TOOL", kTool);
    bash.setProcessEnvironment(environment);
    // A group of its own, so that a hang ends with everything the script started.
    bash.setChildProcessModifier([] { ::setpgid(0, 0); });
    // --norc and --noprofile keep any startup file out, so no alias or function the user set can
    // change what a script's command does.
    bash.start("bash", {"--norc", "--noprofile", "-c", script});
    Outcome outcome = Finish(bash, {}, true);
    // Bash picks the descriptor number of a <(...) pipe itself, so any /dev/fd/NUMBER in either
    // stream becomes /dev/fd/N before the expectations compare it. The replacement goes through
    // QString, so it is meant for text output.
    const QRegularExpression pipeName("/dev/fd/[0-9]+");
    outcome.out = QString::fromUtf8(outcome.out).replace(pipeName, "/dev/fd/N").toUtf8();
    outcome.err = QString::fromUtf8(outcome.err).replace(pipeName, "/dev/fd/N").toUtf8();
    return outcome;
}

// Builds the message for QVERIFY2: the exit code, whether the wait ran out, and at most 400 bytes
// of each stream, so that a run that printed a megabyte still gives a short message.
QString Describe(const Outcome& outcome) {
    return QStringLiteral("exit %1%2, stdout [%3], stderr [%4]")
        .arg(outcome.exitCode)
        .arg(outcome.finished ? "" : " (did not finish)")
        .arg(QString::fromLocal8Bit(outcome.out.left(400)))
        .arg(QString::fromLocal8Bit(outcome.err.left(400)));
}

// One entry of a Snapshot. The defaulted == compares both fields, so new bytes, a changed
// permission bit, or a file turned into a link each make two snapshots differ.
struct Entry {
    mode_t mode = 0;    // type and permission bits, from lstat
    QByteArray content; // a regular file's bytes, or a link's target
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Everything in the folder, by name: what "nothing created, nothing changed" compares.
std::map<QString, Entry> Snapshot(const QString& dir) {
    // Keyed by the path relative to the folder, in the name order of std::map, so two snapshots of
    // one folder compare entry by entry with ==.
    std::map<QString, Entry> entries;
    // Hidden and System take in dot files, the FIFO, and links whose target is missing or loops.
    // NoDotAndDotDot keeps "." and ".." out. Subdirectories walks into folder/ and shut/. Without
    // FollowSymlinks, a link to a folder is not entered.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        Entry entry;
        // lstat, not stat, so a link is recorded as a link and never followed. The dangling link
        // and the loop1/loop2 pair therefore give entries, not errors. When lstat fails, the mode
        // stays 0 and the entry is still kept, empty, so the name alone still counts.
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
            entry.mode = info.st_mode;
        // Only a regular file has its bytes read, and only a link has its target read. The FIFO is
        // never opened, because opening it for reading would wait for a writer.
        if (S_ISREG(entry.mode))
            entry.content = FileBytes(path);
        else if (S_ISLNK(entry.mode))
            entry.content = QFile::symLinkTarget(path).toUtf8();
        entries[QDir(dir).relativeFilePath(path)] = entry;
    }
    // Several snapshots in one test each walk the folder afresh: nothing is cached between calls.
    return entries;
}

// A road as a loaded file may hold it: odd palette bytes, a stripe of 0, a time digit of 9, a
// start row off the five-grid, a stale length, and a course painted up to row 500 with the
// rows above it empty.
RoadImage LoadedRoad() {
    // Each change below is one that the check command reports. check_data's roadFindings lists all
    // seven in byte order, from offset 0 to 763.
    RoadImage image = NewRoad();
    // 77 − 42 = 35 = 7 × 5: the palette begins at byte 42 with five bytes to a row, so byte 77 is
    // row 7's first cell.
    image.at(77) = 138; // palette row 7, cell 0
    image.at(261) = 71; // palette row 43, cell 4
    image.at(0) = 0;    // first title stripe
    image.at(39) = 9;   // minutes
    image.at(262 + 3) = 7;
    // 0xAB + 256 × 0xCD = 171 + 52480 = 52651, the road length info prints. A save writes 491 here
    // instead.
    image.at(37) = 0xAB;
    image.at(38) = 0xCD;
    // Rows 10 to 500 hold 25, which is palette row 5 (25 = 5 × 5). Rows 501 to 759 keep the new
    // road's zeros, as info's "last painted row: 500" shows.
    for (int row = 10; row <= 500; ++row)
        image.RoadRow(row) = 25;
    return image;
}

// The saved new road with road row 120 painted with palette row 9 and road row 300 with row 7.
RoadImage OursRoad() {
    // 45 = 9 × 5 and 35 = 7 × 5: a road row byte is its palette row's offset within the palette.
    // Starting from SavedNewRoad, the road differs from base.bin in these two rows alone.
    RoadImage image = SavedNewRoad();
    image.RoadRow(120) = 45;
    image.RoadRow(300) = 35;
    return image;
}

// What a load and a save make of LoadedRoad(): the palette bytes 18 and 127, the finish from
// row 501 (odd, so 20 first), the length 491 as 235 and 1; everything else as it was.
RoadImage LoadedRoadSaved() {
    // Built from LoadedRoad, so every byte a load and a save leave alone is the same object's byte
    // and cannot drift between the two.
    RoadImage image = LoadedRoad();
    image.at(77) = 18;
    image.at(261) = 127;
    // The finish alternates from row 501 to 761: 501 is odd and takes 20, 502 takes 15, and 761,
    // odd again, takes 20.
    for (int row = 501; row <= 761; ++row)
        image.RoadRow(row) = row % 2 == 0 ? 15 : 20;
    // 235 + 256 × 1 = 491, the number of rows from 10 to 500 (500 − 10 + 1), stored low byte
    // first.
    image.at(37) = 235;
    image.at(38) = 1;
    return image;
}

// Byte i is (i × 37 + 11) mod 256, giving 11, 48, 85 and so on. Since 37 is odd, every run of 256
// bytes holds each value exactly once. It fills the short, long and stray files and old.bin.
QByteArray Pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    return bytes;
}

bool MakeEntries(const QString& dir) {
    // The bytes are written before the mode is set, so a file of mode 000 or 0444 can still be
    // filled by the test's own user.
    const auto put = [&](const char* name, const QByteArray& bytes, mode_t mode) {
        const QString path = dir + "/" + name;
        return PutFile(path, bytes) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    // This is the fixture every test starts from. Test rows and their expected messages use these
    // names and modes (old.bin's 0604, old.png's 0600, road.bin's 0640), so changing one here
    // means changing those too. The && chain stops at the first failing step, and init's QVERIFY
    // then fails the test.
    const QByteArray folder = QFile::encodeName(dir + "/folder");
    // locked/ becomes a folder of mode 000. shut/ is closed to 0555 only after shut/open.bin is in
    // it, because from then on it takes no new entry. cleanup() opens both again.
    const QByteArray locked = QFile::encodeName(dir + "/locked");
    // Open to everyone, so that only the entries closed to a user stop one.
    return ::chmod(QFile::encodeName(dir).constData(), 0755) == 0 &&
           put("road.bin", ImageBytes(LoadedRoad()), 0640) &&
           put("road.txt", QByteArray::fromStdString(DumpRoad(LoadedRoad())), 0644) &&
           put("locked.bin", ImageBytes(SavedNewRoad()), 0000) &&
           put("readonly.bin", ImageBytes(SavedNewRoad()), 0444) &&
           ::mkdir(locked.constData(), 0000) == 0 &&
           put("clean.bin", ImageBytes(SavedNewRoad()), 0644) &&
           put("old.bin", Pattern(kImageSize), 0604) &&
           put("old.png", QByteArray("not a picture"), 0600) &&
           put("short.bin", Pattern(1023), 0644) && put("long.bin", Pattern(1025), 0644) &&
           put("empty.bin", QByteArray(), 0644) && ::mkdir(folder.constData(), 0755) == 0 &&
           put("folder/inside.bin", ImageBytes(SavedNewRoad()), 0644) &&
           ::mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0644) == 0 &&
           QFile::link("nothing-here", dir + "/dangling") &&
           QFile::link("road.bin", dir + "/link.bin") && QFile::link("loop2", dir + "/loop1") &&
           QFile::link("loop1", dir + "/loop2") &&
           // A file anyone may write, in a folder where no one may make a file.
           ::mkdir(QFile::encodeName(dir + "/shut").constData(), 0755) == 0 &&
           put("shut/open.bin", ImageBytes(LoadedRoad()), 0666) &&
           ::chmod(QFile::encodeName(dir + "/shut").constData(), 0555) == 0;
}

// The dump of `image` as the tool writes it.
QByteArray TextOf(const RoadImage& image) {
    // The library's dump, the text the tool's dump and build must match byte for byte.
    return QByteArray::fromStdString(DumpRoad(image));
}

// `text` with its whole line `line` replaced by the line `by`, or removed when `by` is empty.
QByteArray Replaced(const QByteArray& text, const QByteArray& line, const QByteArray& by) {
    // `whole` carries its own line break. So "road 30: 3" cannot match inside "road 30: 35", and a
    // last line without a break is never found.
    const QByteArray whole = line + "\n";
    // A match at the very start wins. Otherwise the first "\n" + whole is taken, and the line
    // begins one byte after that break. In "a\nb\nc\n", the line "b" is found at 1, so `at` is 2.
    qsizetype at = text.startsWith(whole) ? 0 : -1;
    if (const qsizetype found = text.indexOf("\n" + whole); at < 0 && found >= 0)
        at = found + 1;
    // A line that is not there stops the whole test program through qFatal rather than giving the
    // text back unchanged. A test row built on a line the dump no longer holds therefore cannot
    // pass quietly.
    if (at < 0)
        qFatal("no line \"%s\" to replace", line.constData());
    // With the example above the result is "a\n" + by + "\n" + "c\n". An empty `by` removes the
    // line and its break, so every later line moves up by one, as buildErrors_data's line numbers
    // count on.
    return text.left(at) + (by.isEmpty() ? by : by + "\n") + text.mid(at + whole.size());
}

// Roads no editor writes: every byte the same, each byte value in turn, quotes and
// backslashes in the texts, and random bytes.
QList<QByteArray> HostileRoads() {
    // Ten roads in all: these four, the one holding every value, the quoted one, and four random
    // ones.
    QList<QByteArray> roads{QByteArray(kImageSize, '\0'), QByteArray(kImageSize, '\xff'),
                            QByteArray(kImageSize, '"'), Pattern(kImageSize)};
    QByteArray everyValue(kImageSize, '\0');
    // i % 256 gives each byte value exactly four times over 1024 bytes, in every position modulo
    // 256.
    for (int i = 0; i < kImageSize; ++i)
        everyValue[i] = static_cast<char>(i % 256);
    roads << everyValue;
    QByteArray quoted = ImageBytes(LoadedRoad());
    // Eleven bytes replace the eleven of the title field at offset 8, so the size stays
    // kImageSize. They hold a quote, backslashes, a hash, a tab, bytes from 0x7f up and line
    // breaks, all of which the text round trip must carry back.
    quoted.replace(8, 11, "\"\\\"#\t\x7f\x80\xff\n\r ");
    roads << quoted;
    // A fixed seed, and std::mt19937's sequence is fixed by the C++ standard, so every run on
    // every platform makes the same four roads and a failure repeats.
    std::mt19937 random(2112);
    for (int n = 0; n < 4; ++n) {
        QByteArray bytes(kImageSize, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random());
        roads << bytes;
    }
    return roads;
}

// Copies exactly kImageSize bytes from the start of `bytes`, so callers pass a buffer at least
// that long. merge() compares the size before it calls this.
RoadImage ImageOf(const QByteArray& bytes) {
    RoadImage::Bytes raw;
    std::memcpy(raw.data(), bytes.constData(), kImageSize);
    return RoadImage(raw);
}

QString Readme() {
    // The README named at build time, read whole as UTF-8. Both the git recipes and the console
    // examples are taken from it, so the tests follow the README as it is written.
    return QString::fromUtf8(FileBytes(QStringLiteral(BREVALT_README)));
}

// The README's recipe for git that sets `key`: the first shell block that holds it, empty
// when there is none.
QString ReadmeRecipe(const QString& key) {
    // The lazy `.*?`, together with DotMatchesEverythingOption, spans lines but stops at the first
    // closing fence, so each block is matched on its own. Only a fence written exactly "```sh"
    // followed by a line break opens one.
    const QRegularExpression block("```sh\\n(.*?)```",
                                   QRegularExpression::DotMatchesEverythingOption);
    for (auto match = block.globalMatch(Readme()); match.hasNext();) {
        const QString recipe = match.next().captured(1);
        // The first block in README order that holds the key wins. A later block naming the same
        // key is never used.
        if (recipe.contains(key))
            return recipe;
    }
    // Empty when no block holds the key. Every caller checks for that with QVERIFY2 before
    // starting a repository.
    return {};
}

// The recipe that makes git show and merge roads.
QString ReadmeGitRecipe() {
    // The git tests run this one block to get both the road diff and the merge driver, so one
    // shell block must set up both.
    return ReadmeRecipe("merge.road.driver");
}

// One command of a README example, as a user types it after the prompt "$ ", and the lines
// the README shows it printing.
struct ExampleCommand {
    // The text after "$ ", run as it stands by bash.
    QString command;
    // Every later line up to the next prompt, blank lines included, compared with what the command
    // printed.
    QStringList output;
};
using Example = QList<ExampleCommand>;

// Every ```console block of the README, in order, indented ones among them.
QList<Example> ReadmeExamples() {
    QList<Example> examples;
    const QStringList lines = Readme().split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The fence may be indented, as inside a list. Its column is taken, and a line with
        // anything other than whitespace before the fence is passed over.
        const qsizetype indent = lines[i].indexOf("```console");
        if (indent < 0 || !lines[i].left(indent).trimmed().isEmpty())
            continue;
        Example example;
        // Lines inside the block are cut at that same column, so an indented block reads as if it
        // were not indented. The block ends at a line that is exactly ``` from that column. The
        // loop leaves i on the closing fence, which the outer ++i steps over. A fence never closed
        // runs to the end of the README.
        for (++i; i < lines.size() && lines[i].mid(indent) != "```"; ++i) {
            const QString line = lines[i].mid(indent);
            // Lines before the block's first prompt belong to no command and are dropped.
            if (line.startsWith("$ "))
                example.append({line.mid(2), {}});
            else if (!example.isEmpty())
                example.last().output.append(line);
        }
        // A block without a prompt still adds an Example. It holds no command, so it runs nothing.
        examples.append(example);
    }
    return examples;
}

// Whether `expected` is the lines of standard output and of standard error, each in its own
// order, the two taken in turns in any way: a terminal shows both streams of a command, and
// which of two lines comes first depends on how each stream is buffered.
bool IsInterleaving(const QStringList& expected, const QStringList& out, const QStringList& err) {
    // Every expected line must come from exactly one stream, so the counts must add up before any
    // order is looked at.
    if (expected.size() != out.size() + err.size())
        return false;
    // reached[j]: the first i + j expected lines are the first i of out and j of err.
    std::vector<bool> reached(static_cast<std::size_t>(err.size()) + 1, false);
    // A table over i lines of out and j lines of err, kept one row at a time in `reached`. On
    // entry to (i, j), reached[j] still holds row i − 1 (the state before out's i-th line), while
    // reached[j − 1] already holds row i (the state before err's j-th line). These are the two
    // ways the (i + j)-th expected line can have come.
    for (qsizetype i = 0; i <= out.size(); ++i) {
        for (qsizetype j = 0; j <= err.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            if (i == 0 && j == 0) {
                reached[at] = true;
                continue;
            }
            const bool fromOut = i > 0 && reached[at] && out[i - 1] == expected[i + j - 1];
            const bool fromErr = j > 0 && reached[at - 1] && err[j - 1] == expected[i + j - 1];
            reached[at] = fromOut || fromErr;
        }
    }
    // Take expected {"a", "x", "b"}, out {"a", "b"} and err {"x"}. Cell (1,0) takes "a" from out,
    // (1,1) takes "x" from err, and (2,1) takes "b" from out, so the answer is true. With expected
    // {"x", "b", "a"}, no path reaches (2,1). All three empty gives true.
    return reached.back();
}

// Output as lines, without the last line's break.
QStringList OutputLines(const QByteArray& output) {
    if (output.isEmpty())
        return {};
    QStringList lines = QString::fromUtf8(output).split(u'\n');
    // Only one trailing break is dropped. "a\nb\n" and "a\nb" both give {"a", "b"}, "\n" gives one
    // empty line, and "a\n\n" gives {"a", ""}.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An 8 KB tmpfs mounted at a new folder for as long as it lives, holding `files`, then made
// full (a file fills what is left) or read-only. Only root may mount one.
class SmallFileSystem {
  public:
    // Every failure leaves a reason in whyNot_ and returns, or goes on, without throwing. Callers
    // ask mounted() and skip with whyNot() otherwise.
    SmallFileSystem(const QString& path, bool readOnly,
                    const std::map<QString, QByteArray>& files = {})
        : path_(QFile::encodeName(path)) {
        // A run that is not root never makes the folder, and mounted() then stays false.
        if (::geteuid() != 0) {
            whyNot_ = "mounting a file system needs root";
            return;
        }
        // mkdir must succeed, so the path must not exist yet. The size=8k option bounds the file
        // system at 8 KB.
        if (::mkdir(path_.constData(), 0755) != 0 ||
            ::mount("tmpfs", path_.constData(), "tmpfs", 0, "size=8k") != 0) {
            whyNot_ = "cannot mount a tmpfs here: " + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        // Set as soon as the mount holds, so the destructor unmounts even when writing a file or
        // remounting fails later.
        mounted_ = true;
        // The files go in before any remount, since a read-only file system takes none afterwards.
        // When several fail, only the last failure's reason is kept.
        for (const auto& [name, bytes] : files)
            if (!PutFile(path + "/" + name, bytes))
                whyNot_ = "cannot write " + name + " into the tmpfs";
        if (readOnly) {
            // MS_REMOUNT with MS_RDONLY turns the same mount read-only in place, keeping what was
            // written. The size option is given again with it.
            if (::mount("tmpfs", path_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=8k") !=
                0)
                whyNot_ = "cannot mount the tmpfs read-only";
        } else {
            // The fill file is written in 512-byte chunks until a write fails or writes nothing,
            // which leaves no room for the tool's output. O_CLOEXEC keeps the descriptor out of
            // any child started later.
            const int fd =
                ::open((path_ + "/fill").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            const QByteArray chunk(512, 'f');
            while (fd >= 0 && ::write(fd, chunk.constData(), chunk.size()) > 0) {
            }
            if (fd >= 0)
                ::close(fd);
        }
    }
    // Unmounts only what this object mounted. The emptied folder stays behind for the scratch
    // folder's removal.
    ~SmallFileSystem() {
        if (mounted_)
            ::umount(path_.constData());
    }
    // Not copyable, since two copies would each unmount the same path.
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // False when the mount failed or any later step did, so a caller that goes on only when this
    // is true never runs against a half-made file system.
    bool mounted() const { return mounted_ && whyNot_.isEmpty(); }
    QString whyNot() const { return whyNot_; }

  private:
    QByteArray path_;
    bool mounted_ = false;
    QString whyNot_;
};

// A fresh git repository in a folder of its own, with no configuration but its own and the
// built brevalt-road first on the PATH.
class GitRepository {
  public:
    // Starts from the test's whole environment and takes out only what would steer git or the tool
    // elsewhere.
    GitRepository(const QString& path, const QString& home)
        : path_(path), environment_(QProcessEnvironment::systemEnvironment()) {
        // These are removed so that no inherited variable points git at another repository, index
        // or config folder, and so that the tool started by git's diff and merge drivers has no
        // display either.
        for (const char* name : {"GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE", "XDG_CONFIG_HOME",
                                 "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment_.remove(name);
        // HOME is the scratch folder, where no .gitconfig lies. Together with GIT_CONFIG_NOSYSTEM,
        // git reads only the repository's own configuration.
        environment_.insert("HOME", home);
        environment_.insert("GIT_CONFIG_NOSYSTEM", "1");
        // The system's and git's messages in the words the README gives them.
        environment_.insert("LC_ALL", "C");
        // The tool's folder goes first, so "brevalt-road" in the README's recipes and examples
        // runs the build under test. When PATH is unset, the fallback is /usr/bin:/bin.
        environment_.insert("PATH", QFileInfo(kTool).absolutePath() + ":" +
                                        environment_.value("PATH", "/usr/bin:/bin"));
    }

    // A path in the work tree, joined without any check.
    QString At(const QString& name) const { return path_ + "/" + name; }

    // Sets a variable of the environment git runs in, or with no value removes it.
    void SetVariable(const QString& name, const std::optional<QString>& value) {
        // A nullopt removes the variable, so a VISUAL or EDITOR from the test's own environment
        // cannot take part.
        if (value)
            environment_.insert(name, *value);
        else
            environment_.remove(name);
    }

    // Writes each file over the work tree, its folders made, and commits them all with
    // .gitattributes: the files of one commit of a test's history.
    bool Commit(const std::map<QString, QByteArray>& files, const QString& message) const {
        // Each file is written and then added by name after "--", so a name beginning with a dash
        // is taken as a path. Any failed folder, write or add stops the commit.
        for (const auto& [name, bytes] : files) {
            if (!QDir().mkpath(QFileInfo(At(name)).absolutePath()) || !PutFile(At(name), bytes) ||
                !Git({"add", "--", name}))
                return false;
        }
        // .gitattributes must exist, because the recipe passed to Start makes it, and without it
        // the add fails and Commit returns false. With no files at all, the commit holds
        // .gitattributes alone, which is how the add/add tests make a base without the road.
        return Git({"add", ".gitattributes"}) && Git({"commit", "-q", "-m", message});
    }

    // The history two branches make of `base`: `theirs` committed on the new branch fast,
    // then `ours` on the branch the repository started on, which is then checked out.
    bool Branch(const std::map<QString, QByteArray>& base,
                const std::map<QString, QByteArray>& theirs,
                const std::map<QString, QByteArray>& ours) const {
        // The order matters. The base is committed on the branch Start began on, "fast" is cut
        // from it and gets theirs, "checkout -" returns to the first branch whatever its name, and
        // ours is committed there. The work tree is left on ours, so "git merge fast" merges
        // theirs into ours.
        return Commit(base, "The base") && Git({"checkout", "-q", "-b", "fast"}) &&
               Commit(theirs, "Theirs") && Git({"checkout", "-q", "-"}) && Commit(ours, "Ours");
    }

    // Makes the repository and runs `recipe` in it.
    bool Start(const QString& recipe) {
        // git commit refuses without a name and an email, so both are set in the repository.
        // commit.gpgsign false means no commit asks for a signing key. The recipe then runs in a
        // bash in the repository with its environment and must exit 0.
        return QDir().mkpath(path_) && Git({"init", "-q"}) &&
               Git({"config", "user.name", "Road Maker"}) &&
               Git({"config", "user.email", "maker@example.org"}) &&
               Git({"config", "commit.gpgsign", "false"}) &&
               Run("bash", {"-c", recipe}).exitCode == 0;
    }

    // Every git, bash and tool command of the git tests goes through here, in the work tree and
    // with the cleaned environment.
    Outcome Run(const QString& program, const QStringList& args) const {
        QProcess process;
        process.setWorkingDirectory(path_);
        process.setProcessEnvironment(environment_);
        process.start(program, args);
        Outcome outcome;
        // Waits at most 60 seconds. A run that has not ended in time, or that crashed, gets exit
        // code -1, which no test expects. Its output is whatever had arrived by then.
        outcome.finished = process.waitForFinished(60000);
        outcome.crashed = process.exitStatus() != QProcess::NormalExit;
        outcome.exitCode = outcome.finished && !outcome.crashed ? process.exitCode() : -1;
        outcome.out = process.readAllStandardOutput();
        outcome.err = process.readAllStandardError();
        return outcome;
    }

    // Runs each command in turn in one bash, as a user types them at its prompt, each seeing
    // the status of the one before (`echo $?`), and gives what each printed on standard output
    // and standard error.
    QList<std::pair<QByteArray, QByteArray>> RunSession(const QStringList& commands) const {
        QString script;
        // After each command, its status is kept, a marker is printed to both streams (byte 036,
        // the index, byte 036), and "(exit $status)" sets $? back, so the next command's "echo $?"
        // still sees the command before the marker. All commands share one bash, so a cd or a
        // variable carries on to the next.
        for (qsizetype i = 0; i < commands.size(); ++i)
            script += commands[i] + QStringLiteral("\nstatus=$?; printf '\\036%1\\036'; "
                                                   "printf '\\036%1\\036' >&2; (exit $status)\n")
                                        .arg(i);
        // Run's 60-second bound covers the whole session, not each command.
        const Outcome outcome = Run("bash", {"--norc", "--noprofile", "-c", script});
        QList<std::pair<QByteArray, QByteArray>> printed;
        qsizetype outAt = 0;
        qsizetype errAt = 0;
        for (qsizetype i = 0; i < commands.size(); ++i) {
            // The index sits between the two marker bytes, so the marker of command 1 cannot match
            // inside the marker of command 10.
            const QByteArray end = QStringLiteral("\036%1\036").arg(i).toUtf8();
            // Each search starts where the previous marker ended. A marker that is not found gives
            // an empty part and moves to the end of the stream, so every later command gets
            // nothing too. From "ok\n" followed by the markers 0 and 1, command 0 gets "ok\n" and
            // command 1 gets "".
            const auto take = [&end](const QByteArray& from, qsizetype& at) {
                const qsizetype found = from.indexOf(end, at);
                const QByteArray part = found < 0 ? QByteArray() : from.mid(at, found - at);
                at = found < 0 ? from.size() : found + end.size();
                return part;
            };
            const QByteArray out = take(outcome.out, outAt);
            printed.append({out, take(outcome.err, errAt)});
        }
        // One pair per command, in order, so callers index it alongside their command list.
        return printed;
    }

    // What git printed, when it succeeded.
    std::optional<QByteArray> Git(const QStringList& args) const {
        const Outcome outcome = Run("git", args);
        // Any exit other than 0 gives nullopt after a warning with git's standard error, including
        // the -1 of a run that timed out or crashed. A success with no output still holds a value,
        // an empty one, which QVERIFY and && take as true.
        if (outcome.exitCode != 0) {
            qWarning("git %s failed: %s", qPrintable(args.join(' ')), outcome.err.constData());
            return std::nullopt;
        }
        return outcome.out;
    }

  private:
    QString path_;
    QProcessEnvironment environment_;
};

// Which place a README example runs in: the folder of roads the brevalt-road section
// describes, the repository whose `git diff` it shows, or the one whose merge it settles.
enum class ExampleSession { Roads, GitDiff, GitMerge };

// The first matching command decides. "git merge" counts only at the start of a command, and "git
// show :" anywhere in one, so a block that shows a conflict's stages goes with the merge. A block
// with neither runs among the roads.
ExampleSession SessionOf(const Example& example) {
    for (const ExampleCommand& command : example) {
        if (command.command.startsWith("git merge") || command.command.contains("git show :"))
            return ExampleSession::GitMerge;
        if (command.command.startsWith("git diff"))
            return ExampleSession::GitDiff;
    }
    return ExampleSession::Roads;
}

// `image` with road rows first to last holding `value`.
RoadImage WithRows(RoadImage image, int first, int last, Byte value) {
    // The image is taken by value, so the caller's road stays as it was. With first greater than
    // last, nothing changes.
    for (int row = first; row <= last; ++row)
        image.RoadRow(row) = value;
    return image;
}

// The files the README's examples of brevalt-road take as given, as its text describes them,
// beside the start.bin they make themselves: odd.bin is start.bin with the title in small
// letters, the boost white, palette byte 72 set to 138 and road row 300 emptied; night.txt is
// start.txt with the title "NIGHT RUN RIDE", the first cell of palette row 9 pink and the line
// of road row 300 deleted; ours.bin and theirs.bin paint road row 120 with palette rows 9 and
// 12; stroke.bin paints rows 100-399 with 9, long-stroke.bin rows 750-761; locked.bin has mode
// 000; loop.bin is a link to a link to itself.
bool MakeReadmeRoads(const QString& dir) {
    const RoadImage start = SavedNewRoad();
    RoadImage odd = start;
    // Eleven bytes fill the whole title field, the blanks included.
    std::memcpy(odd.RoadName().data(), "  my road  ", 11);
    odd.BoostColour() = White;
    // 72 − 42 = 30, so this is palette row 6, cell 0.
    odd.at(72) = 138;
    odd.RoadRow(300) = 0;
    // Replaced stops the test program when the dump of the saved new road lacks any of these three
    // lines, so these calls also pin how the dump writes the title, palette row 9 and road row
    // 300.
    QByteArray night = TextOf(start);
    night = Replaced(night, "title: \"  MY ROAD  \"", "title: \"NIGHT RUN RIDE\"");
    night = Replaced(night, "palette 9: black black black black black",
                     "palette 9: pink black black black black");
    // An empty replacement deletes road row 300's line, so night.txt is one line short of a dump.
    night = Replaced(night, "road 300: 3", "");
    const auto at = [&dir](const char* name) {
        return dir + "/" + name;
    };
    // start.bin here replaces the work tree's start.bin with the new road, while HEAD's start.bin
    // has road row 300 painted. locked.bin gets its bytes before its mode drops to 000, and roads/
    // is left empty for the examples to fill.
    return PutFile(at("start.bin"), ImageBytes(start)) && PutFile(at("odd.bin"), ImageBytes(odd)) &&
           PutFile(at("short.bin"), ImageBytes(start).left(kImageSize - 1)) &&
           PutFile(at("ours.bin"), ImageBytes(WithRows(start, 120, 120, 45))) &&
           PutFile(at("theirs.bin"), ImageBytes(WithRows(start, 120, 120, 60))) &&
           PutFile(at("stroke.bin"), ImageBytes(WithRows(start, 100, 399, 45))) &&
           PutFile(at("long-stroke.bin"), ImageBytes(WithRows(start, 750, 761, 45))) &&
           PutFile(at("night.txt"), night) && PutFile(at("locked.bin"), ImageBytes(start)) &&
           ::chmod(QFile::encodeName(at("locked.bin")).constData(), 0) == 0 &&
           QDir(dir).mkdir("roads") && QFile::link("loop-to.bin", at("loop.bin")) &&
           QFile::link("loop.bin", at("loop-to.bin"));
}

// The lines of a `git diff` that remove or add something, without the ---/+++ headers.
QList<QByteArray> ChangedLines(const QByteArray& diff, char mark) {
    // "-road 300: 5" is kept, and "--- a/-night.bin" is dropped as a header. Any line starting
    // with three marks counts as a header.
    QList<QByteArray> lines;
    for (const QByteArray& line : diff.split('\n'))
        if (line.startsWith(mark) && !line.startsWith(QByteArray(3, mark)))
            lines << line;
    return lines;
}

} // namespace

// QTest's data columns hold QVariants, so Condition must be a declared metatype for
// addColumn<Condition> and QFETCH to accept it.
Q_DECLARE_METATYPE(Condition)

class RoadToolCliTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch_;
    // The current scratch folder. init() sets it and cleanup() removes the folder under it.
    QString dir_;

    // A path in the scratch folder, joined without any check.
    QString At(const QString& name) const { return dir_ + "/" + name; }

    // Runs the tool and checks what a refusal does: `err` on standard error, nothing on
    // standard output, exit 2, and the folder left exactly as it was.
    void CheckRefused(const QStringList& args, const QByteArray& input, const QByteArray& err) {
        // The snapshot is taken before the run, so anything the tool creates, changes or leaves
        // behind afterwards, a temporary file included, makes the comparison fail.
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        QVERIFY2(outcome.finished && !outcome.crashed, qPrintable(Describe(outcome)));
        // Compared as bytes, so one extra line or a missing final break fails.
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.exitCode, 2);
        // All of args, input and err come from the caller. The rest of the refusal contract (empty
        // stdout, exit 2, untouched folder) is the same for every caller.
        QVERIFY(Snapshot(dir_) == before);
    }

    // From base.bin, the saved new road, ours.bin changed rows 120 and 300 and theirs.bin rows
    // 120 and 200, each row 120 its own way; clean.bin changed row 200 only.
    bool PutMergeRoads() const {
        // Against base.bin, row 120 differs on all three sides and conflicts, row 200 changes in
        // theirs alone and row 300 in ours alone, so both merge cleanly.
        RoadImage theirs = SavedNewRoad();
        // 60 = 12 × 5 and 25 = 5 × 5. The conflict listing names palette rows, so this row shows
        // as "theirs 12".
        theirs.RoadRow(120) = 60;
        theirs.RoadRow(200) = 25;
        RoadImage clean = SavedNewRoad();
        clean.RoadRow(200) = 25;
        // base.bin is the saved new road, whose row 120 the listing names as palette row 3.
        return PutFile(At("base.bin"), ImageBytes(SavedNewRoad())) &&
               PutFile(At("ours.bin"), ImageBytes(OursRoad())) &&
               PutFile(At("theirs.bin"), ImageBytes(theirs)) &&
               PutFile(At("clean.bin"), ImageBytes(clean));
    }

  private slots:
    // QTest runs init before each test function and before each of its data rows, so every row
    // starts from a fresh scratch folder holding the MakeEntries fixture.
    void init() {
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        dir_ = scratch_->path();
        QVERIFY(MakeEntries(dir_));
    }

    void cleanup() {
        // A FIFO the tool was wrongly waiting on gets a writer, so nothing stays blocked.
        const int fd = ::open(QFile::encodeName(At("fifo")).constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails with ENXIO when nobody has the FIFO open for
        // reading, so this does nothing unless a tool is still waiting. When it succeeds, the
        // close at once gives that reader end of file.
        if (fd >= 0)
            ::close(fd);
        // Open again, so that the folder can be removed by a user without privileges.
        ::chmod(QFile::encodeName(At("locked")).constData(), 0755);
        ::chmod(QFile::encodeName(At("shut")).constData(), 0755);
        // Destroying the QTemporaryDir removes the folder and everything in it. The chmods just
        // before it make locked/ and shut/ enterable and writable again.
        scratch_.reset();
    }

    // ---- refusals ------------------------------------------------------------------------

    void refusals_data() {
        // One row is one run: the arguments, how the process runs, the bytes piped in, whether the
        // refusal is a usage error, and its one line of reason.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Condition>("condition");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("usage");
        QTest::addColumn<QString>("complaint"); // the line after "brevalt-road: "

        // A usage error is always a plain run with nothing piped in. refusals() expects the
        // pointer to --help after its complaint.
        const auto usage = [](const char* name, QStringList args, const char* complaint) {
            QTest::newRow(name) << args << Condition::Plain << QByteArray() << true << complaint;
        };
        usage("no arguments", {}, "no command given");
        usage("unknown command", {"draw", "road.bin"}, "unknown command draw");
        usage("unknown option", {"info", "--frob", "road.bin"}, "info has no option --frob");
        // An option a command does not take is named together with that command, even when another
        // command takes it.
        usage("-o on info", {"info", "-o", "x.bin", "road.bin"}, "info has no option -o");
        usage("--json on finish", {"finish", "--json", "road.bin"}, "finish has no option --json");
        usage("merge with two roads", {"merge", "road.bin", "clean.bin"},
              "merge needs three road files");
        usage("merge preferring neither",
              {"merge", "road.bin", "road.bin", "road.bin", "--prefer", "mine"},
              "--prefer takes ours or theirs, not mine");
        // An option given with "=" is named without its value.
        usage("--scale=4 on finish", {"finish", "road.bin", "--scale=4"},
              "finish has no option --scale");
        usage("new without OUT", {"new"}, "new needs an output file");
        usage("info without FILE", {"info"}, "info needs a road file");
        usage("info with two files", {"info", "road.bin", "clean.bin"},
              "info takes one file, not 2");
        usage("check without FILE", {"check"}, "check needs a road file");
        usage("finish without FILE", {"finish", "-o", "x.bin"}, "finish needs a road file");
        // A trailing -o with nothing after it is told as a missing value, not as a missing file.
        usage("finish -o without value", {"finish", "road.bin", "-o"}, "missing value after '-o'");
        usage("render without -o", {"render", "road.bin"}, "render needs -o OUT.png");
        usage("render without FILE", {"render", "-o", "x.png"}, "render needs a road file");
        // The scale must be a whole number from 1 to 64. The values 0, 65, abc and -3 all get the
        // same sentence, quoting the text as given.
        usage("scale 0", {"render", "road.bin", "-o", "x.png", "--scale", "0"},
              "scale 0 is not a whole number from 1 to 64");
        usage("scale=65", {"render", "road.bin", "-o", "x.png", "--scale=65"},
              "scale 65 is not a whole number from 1 to 64");
        usage("scale abc", {"render", "road.bin", "-o", "x.png", "--scale", "abc"},
              "scale abc is not a whole number from 1 to 64");
        usage("scale -3", {"render", "road.bin", "-o", "x.png", "--scale", "-3"},
              "scale -3 is not a whole number from 1 to 64");
        usage("scale without value", {"render", "road.bin", "-o", "x.png", "--scale"},
              "missing value after '--scale'");
        usage("dump with two files", {"dump", "road.bin", "clean.bin"},
              "dump takes one file, not 2");
        usage("--scale on dump", {"dump", "road.bin", "--scale", "2"},
              "dump has no option --scale");
        usage("build without -o", {"build", "road.txt"}, "build needs -o OUT");
        usage("build without TEXT", {"build", "-o", "x.bin"}, "build needs a road text");
        usage("build with two texts", {"build", "road.txt", "road.txt", "-o", "x.bin"},
              "build takes one file, not 2");
        usage("diff with one road", {"diff", "road.bin"}, "diff needs two road files");
        usage("diff with three roads", {"diff", "road.bin", "clean.bin", "old.bin"},
              "diff takes 2 files, not 3");
        usage("-o on diff", {"diff", "road.bin", "clean.bin", "-o", "x.txt"},
              "diff has no option -o");
        // Standard input can stand for one file at most, so "-" twice is refused before anything
        // is read.
        usage("diff of standard input twice", {"diff", "-", "-"},
              "diff reads standard input once: only one file may be -");

        // Refusals that are not usage errors get no --help line. The condition defaults to a plain
        // run and the input to nothing piped.
        const auto refused = [](const char* name, QStringList args, const char* complaint,
                                Condition condition = Condition::Plain,
                                const QByteArray& input = {}) {
            QTest::newRow(name) << args << condition << input << false << complaint;
        };
        refused("missing file", {"info", "nothing.bin"},
                "nothing.bin: cannot be read: No such file or directory");
        refused("missing folder", {"info", "nowhere/road.bin"},
                "nowhere/road.bin: cannot be read: No such file or directory");
        refused("dangling link", {"info", "dangling"},
                "dangling: cannot be read: No such file or directory");
        // As the system says of a read of a folder, and as a write of one is refused.
        refused("folder", {"info", "folder"}, "folder: cannot be read: Is a directory");
        refused("folder to check", {"check", "folder"}, "folder: cannot be read: Is a directory");
        refused("a path through a file", {"info", "clean.bin/x.bin"},
                "clean.bin/x.bin: cannot be read: Not a directory");
        // A character device given by name is refused without being read. FIFOs and pipes by name
        // are read, as aNamedPipeIsReadAsCatReadsIt shows.
        refused("device", {"info", "/dev/zero"}, "/dev/zero: not a regular file");
        // procfs reports a size of 0 for its files, so the expected count comes from reading the
        // file here, and the tool too must count what it reads. qPrintable's buffer lives until
        // the end of the full expression, which covers refused copying it into the row.
        refused("a file of the system's, measured by reading it", {"info", "/proc/version"},
                qPrintable(QStringLiteral("/proc/version: %1 bytes, a road is exactly 1024")
                               .arg(FileBytes("/proc/version").size())));
        // A file given by name has its exact size told, one byte short or one byte long.
        refused("1023 bytes", {"info", "short.bin"},
                "short.bin: 1023 bytes, a road is exactly 1024");
        refused("1025 bytes", {"check", "long.bin"},
                "long.bin: 1025 bytes, a road is exactly 1024");
        refused("empty file", {"info", "--json", "empty.bin"},
                "empty.bin: 0 bytes, a road is exactly 1024");
        refused("finish of no road, in place", {"finish", "short.bin"},
                "short.bin: 1023 bytes, a road is exactly 1024");
        refused("finish of no road, -o", {"finish", "long.bin", "-o", "x.bin"},
                "long.bin: 1025 bytes, a road is exactly 1024");
        refused("render of no road", {"render", "short.bin", "-o", "x.png"},
                "short.bin: 1023 bytes, a road is exactly 1024");
        refused("dump of no road", {"dump", "short.bin"},
                "short.bin: 1023 bytes, a road is exactly 1024");
        refused("dump -o of no road", {"dump", "long.bin", "-o", "x.txt"},
                "long.bin: 1025 bytes, a road is exactly 1024");
        // --textconv turns a readable file that is no road into a line of text (see
        // dumpForGitsTextconv), but a file that cannot be read is still refused.
        refused("dump --textconv of a missing file, still refused",
                {"dump", "--textconv", "nothing.bin"},
                "nothing.bin: cannot be read: No such file or directory");
        refused("dump --textconv of a folder, still refused", {"dump", "--textconv", "folder"},
                "folder: cannot be read: Is a directory");
        refused("build of a missing text", {"build", "nothing.txt", "-o", "x.bin"},
                "nothing.txt: cannot be read: No such file or directory");
        refused("build of a folder", {"build", "folder", "-o", "x.bin"},
                "folder: cannot be read: Is a directory");
        refused("build of a device", {"build", "/dev/zero", "-o", "x.bin"},
                "/dev/zero: not a regular file");

        // Standard input holds a road only when it brings exactly 1024 bytes.
        const char* const shortInput = "standard input: 1023 bytes, a road is exactly 1024";
        // The stream ended before its 1024th byte, so the exact count is known.
        refused("1023 bytes piped to info", {"info", "-"}, shortInput, Condition::Plain,
                Pattern(1023));
        // The tool reads no more than one byte past a road, so it never learns a longer stream's
        // size. A megabyte gets the same sentence as 1025 bytes.
        const char* const longInput =
            "standard input: more than 1024 bytes, a road is exactly 1024";
        refused("1025 bytes piped to check", {"check", "-"}, longInput, Condition::Plain,
                Pattern(1025));
        // An empty pipe, closed at once, is told as 0 bytes.
        refused("nothing piped to info", {"info", "--json", "-"},
                "standard input: 0 bytes, a road is exactly 1024");
        refused("a megabyte piped to info", {"info", "-"}, longInput, Condition::Plain,
                QByteArray(1 << 20, '\x0f'));
        refused("1023 bytes piped to finish", {"finish", "-"}, shortInput, Condition::Plain,
                Pattern(1023));
        refused("1023 bytes piped to finish -o", {"finish", "-", "-o", "x.bin"}, shortInput,
                Condition::Plain, Pattern(1023));
        refused("1023 bytes piped to render", {"render", "-", "-o", "x.png"}, shortInput,
                Condition::Plain, Pattern(1023));
        // Under WriteOnlyStandardInput the first read fails with EBADF.
        refused("unreadable standard input", {"info", "-"},
                "standard input: cannot be read: Bad file descriptor",
                Condition::WriteOnlyStandardInput);
        refused("1023 bytes piped to dump -o", {"dump", "-", "-o", "x.txt"}, shortInput,
                Condition::Plain, Pattern(1023));
        refused("1023 bytes piped to diff", {"diff", "road.bin", "-"}, shortInput, Condition::Plain,
                Pattern(1023));
        refused("unreadable standard input to build", {"build", "-", "-o", "x.bin"},
                "standard input: cannot be read: Bad file descriptor",
                Condition::WriteOnlyStandardInput);

        // For outputs, the reason is the system's error for the path, named as given.
        refused("new into a missing folder", {"new", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written: No such file or directory");
        refused("new onto a folder", {"new", "folder"},
                "folder: cannot be written: Is a directory");
        // A FIFO as output is refused as not a regular file rather than opened, which would wait
        // for a reader.
        refused("new onto a FIFO", {"new", "fifo"}, "fifo: cannot be written: not a regular file");
        // loop1 and loop2 point at each other, so resolving either fails with ELOOP's message.
        refused("new onto a loop of links", {"new", "loop1"},
                "loop1: cannot be written: Too many levels of symbolic links");
        refused("finish -o onto a loop of links", {"finish", "road.bin", "-o", "loop2"},
                "loop2: cannot be written: Too many levels of symbolic links");
        refused("new under a file", {"new", "clean.bin/x.bin"},
                "clean.bin/x.bin: cannot be written: Not a directory");
        refused("finish -o into a missing folder", {"finish", "road.bin", "-o", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written: No such file or directory");
        // The "--output=" form gets the same reason as "-o".
        refused("finish -o onto a folder", {"finish", "road.bin", "--output=folder"},
                "folder: cannot be written: Is a directory");
        refused("finish -o onto a FIFO", {"finish", "road.bin", "-o", "fifo"},
                "fifo: cannot be written: not a regular file");
        refused("render into a missing folder", {"render", "road.bin", "-o", "nowhere/x.png"},
                "nowhere/x.png: cannot be written: No such file or directory");
        refused("render onto a folder", {"render", "road.bin", "-o", "folder"},
                "folder: cannot be written: Is a directory");
        refused("render onto a FIFO", {"render", "road.bin", "-o", "fifo"},
                "fifo: cannot be written: not a regular file");
        refused("dump -o into a missing folder", {"dump", "road.bin", "-o", "nowhere/x.txt"},
                "nowhere/x.txt: cannot be written: No such file or directory");
        refused("dump -o onto a FIFO", {"dump", "road.bin", "-o", "fifo"},
                "fifo: cannot be written: not a regular file");
        refused("build into a missing folder", {"build", "road.txt", "-o", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written: No such file or directory");
        refused("build onto a folder", {"build", "road.txt", "--output=folder"},
                "folder: cannot be written: Is a directory");
        refused("merge with a base that is no road",
                {"merge", "short.bin", "road.bin", "clean.bin"},
                "short.bin: 1023 bytes, a road is exactly 1024");
        refused("merge with theirs no road", {"merge", "road.bin", "road.bin", "folder"},
                "folder: cannot be read: Is a directory");
        // Only an empty BASE is read as the new road (see
        // mergeOfAnEmptyBaseMergesChangesOfTheNewRoad), so an empty OURS is still refused.
        refused("merge with an empty ours: only an empty base is no ancestor",
                {"merge", "road.bin", "empty.bin", "clean.bin"},
                "empty.bin: 0 bytes, a road is exactly 1024");
        // With --text, an input that is no road still means no text is written to x.txt.
        refused("merge --text of no road: no text written",
                {"merge", "--text", "road.bin", "short.bin", "clean.bin", "-o", "x.txt"},
                "short.bin: 1023 bytes, a road is exactly 1024");
        refused("merge into a missing folder",
                {"merge", "road.bin", "clean.bin", "road.bin", "-o", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written: No such file or directory");

        // Each of these rows runs under FileSizeLimit and expects EFBIG's message naming the
        // output as given.
        const auto tooLarge = [&](const char* name, QStringList args, const char* out) {
            refused(name, args,
                    qPrintable(QStringLiteral("%1: cannot be written: File too large").arg(out)),
                    Condition::FileSizeLimit);
        };
        tooLarge("full disk: new", {"new", "x.bin"}, "x.bin");
        // old.bin's 1024 pattern bytes must stay as they were, and Snapshot compares them.
        tooLarge("full disk: new over a road", {"new", "old.bin"}, "old.bin");
        tooLarge("full disk: finish in place", {"finish", "road.bin"}, "road.bin");
        // The error names link.bin, as given, even though the bytes go to road.bin, its target.
        tooLarge("full disk: finish through a link", {"finish", "link.bin"}, "link.bin");
        tooLarge("full disk: finish -o over a road", {"finish", "road.bin", "-o", "old.bin"},
                 "old.bin");
        tooLarge("full disk: render", {"render", "road.bin", "-o", "x.png"}, "x.png");
        tooLarge("full disk: render over a picture", {"render", "road.bin", "-o", "old.png"},
                 "old.png");
        tooLarge("full disk: dump -o", {"dump", "road.bin", "-o", "x.txt"}, "x.txt");
        tooLarge("full disk: build", {"build", "road.txt", "-o", "x.bin"}, "x.bin");
        tooLarge("full disk: build over a road", {"build", "road.txt", "-o", "old.bin"}, "old.bin");
        // Without -o, merge writes over OURS, so road.bin is the output named.
        tooLarge("full disk: merge in place of ours",
                 {"merge", "clean.bin", "road.bin", "clean.bin"}, "road.bin");

        // Under root these rows run as nobody, who owns nothing in the folder.
        const auto denied = [&](const char* name, QStringList args, const char* complaint) {
            refused(name, args, complaint, Condition::Unprivileged);
        };
        denied("permission: info of a closed file", {"info", "locked.bin"},
               "locked.bin: cannot be read: Permission denied");
        // clean.bin is still checked, silently, and the closed file alone makes the exit 2.
        denied("permission: check of a closed file among roads",
               {"check", "clean.bin", "locked.bin"},
               "locked.bin: cannot be read: Permission denied");
        denied("permission: new into a closed folder", {"new", "locked/x.bin"},
               "locked/x.bin: cannot be written: Permission denied");
        // The old file could be written in place, but only a new file beside it is ever
        // written, and the folder takes none.
        denied("permission: new over a writable file in a folder that takes no new file",
               {"new", "shut/open.bin"}, "shut/open.bin: cannot be written: Permission denied");
        denied("permission: finish in place in a folder that takes no new file",
               {"finish", "shut/open.bin"}, "shut/open.bin: cannot be written: Permission denied");
        // readonly.bin's folder takes new files, but the file's own mode, 0444, still refuses it.
        denied("permission: new over a read-only file", {"new", "readonly.bin"},
               "readonly.bin: cannot be written: Permission denied");
        denied("permission: finish of a read-only file in place", {"finish", "readonly.bin"},
               "readonly.bin: cannot be written: Permission denied");
        denied("permission: finish -o into a closed folder",
               {"finish", "clean.bin", "-o", "locked/x.bin"},
               "locked/x.bin: cannot be written: Permission denied");
        denied("permission: render into a closed folder",
               {"render", "clean.bin", "-o", "locked/x.png"},
               "locked/x.png: cannot be written: Permission denied");
        denied("permission: dump -o into a closed folder",
               {"dump", "clean.bin", "-o", "locked/x.txt"},
               "locked/x.txt: cannot be written: Permission denied");
        denied("permission: build of a closed file", {"build", "locked.bin", "-o", "x.bin"},
               "locked.bin: cannot be read: Permission denied");
        denied("permission: build over a read-only file",
               {"build", "road.txt", "-o", "readonly.bin"},
               "readonly.bin: cannot be written: Permission denied");
        denied("permission: diff with a closed file", {"diff", "clean.bin", "locked.bin"},
               "locked.bin: cannot be read: Permission denied");

        // Every output to standard output fails, whatever the command.
        const char* const fullOutput =
            "standard output: cannot be written: No space left on device";
        const auto full = [&](const char* name, QStringList args, const QByteArray& input = {}) {
            refused(name, args, fullOutput, Condition::FullStandardOutput, input);
        };
        full("full output: new -", {"new", "-"});
        full("full output: finish -o -", {"finish", "road.bin", "-o", "-"});
        full("full output: finish of standard input", {"finish", "-"}, ImageBytes(LoadedRoad()));
        full("full output: render -o -", {"render", "road.bin", "--output", "-"});
        full("full output: info", {"info", "road.bin"});
        full("full output: info --json", {"info", "--json", "road.bin"});
        // check prints only when there are findings, and road.bin has seven.
        full("full output: check with findings", {"check", "road.bin"});
        // Even --help fails on a full standard output and exits 2.
        full("full output: --help", {"--help"});
        full("full output: dump", {"dump", "road.bin"});
        full("full output: dump -o -", {"dump", "-", "-o", "-"}, ImageBytes(LoadedRoad()));
        full("full output: build -o -", {"build", "road.txt", "-o", "-"});
        full("full output: diff with differences", {"diff", "road.bin", "clean.bin"});
    }

    // Every refusal exits with 2, says why on stderr in one line (a usage error adds a pointer
    // to --help) and leaves the folder exactly as it was: no file created, none changed, no
    // temporary file left behind.
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(Condition, condition);
        QFETCH(QByteArray, input);
        QFETCH(bool, usage);
        QFETCH(QString, complaint);

        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args, condition, input);
        // The child exits 77 only when it could not switch users under root, so the row is skipped
        // rather than failed.
        if (outcome.exitCode == kCannotDropPrivileges)
            QSKIP("running as root, and the tool could not be run as another user");
        QVERIFY2(outcome.finished, qPrintable(Describe(outcome)));
        QVERIFY2(!outcome.crashed, qPrintable(Describe(outcome)));
        QCOMPARE(outcome.out, QByteArray());
        // The complaint follows the program's name, and a usage error adds the --help line after
        // it.
        QCOMPARE(QString::fromUtf8(outcome.err),
                 "brevalt-road: " + complaint + "\n" +
                     (usage ? "Try 'brevalt-road --help' for more information.\n" : ""));
        QCOMPARE(outcome.exitCode, 2);
        // Each refusal above must leave every entry of the fixture as it was, the modes included.
        QVERIFY(Snapshot(dir_) == before);
    }

    // The reasons from real file systems: a small one filled up, and one mounted read-only.
    void reasonsOnAFullOrReadOnlyFileSystem_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("complaint");
        // The reason is the system's own text: EROFS for a read-only file system, ENOSPC for a
        // full one.
        const auto row = [](bool readOnly, const char* name, QStringList args, const char* out) {
            QTest::newRow(name) << args << readOnly
                                << QStringLiteral("%1: cannot be written: %2")
                                       .arg(QLatin1String(out),
                                            readOnly ? QStringLiteral("Read-only file system")
                                                     : QStringLiteral("No space left on device"));
        };
        const auto full = [&row](const char* name, QStringList args, const char* out) {
            row(false, name, std::move(args), out);
        };
        const auto readOnly = [&row](const char* name, QStringList args, const char* out) {
            row(true, name, std::move(args), out);
        };
        // fs/old.bin is put there by the test before the file system fills or turns read-only.
        full("full: new", {"new", "fs/x.bin"}, "fs/x.bin");
        full("full: new over a road", {"new", "fs/old.bin"}, "fs/old.bin");
        // Finishing fs/old.bin in place is refused although the file already holds its 1024 bytes.
        full("full: finish in place", {"finish", "fs/old.bin"}, "fs/old.bin");
        full("full: render", {"render", "road.bin", "-o", "fs/x.png"}, "fs/x.png");
        full("full: dump -o", {"dump", "road.bin", "-o", "fs/x.txt"}, "fs/x.txt");
        full("full: build over a road", {"build", "road.txt", "-o", "fs/old.bin"}, "fs/old.bin");
        readOnly("read-only: new", {"new", "fs/x.bin"}, "fs/x.bin");
        readOnly("read-only: new over a road", {"new", "fs/old.bin"}, "fs/old.bin");
        readOnly("read-only: finish -o", {"finish", "road.bin", "-o", "fs/old.bin"}, "fs/old.bin");
        readOnly("read-only: build", {"build", "road.txt", "-o", "fs/x.bin"}, "fs/x.bin");
    }

    void reasonsOnAFullOrReadOnlyFileSystem() {
        QFETCH(QStringList, args);
        QFETCH(bool, readOnly);
        QFETCH(QString, complaint);
        // The file system is mounted at scratch/fs with old.bin in it. It is unmounted when `fs`
        // goes out of scope at the end of the function, after the comparisons.
        const SmallFileSystem fs(At("fs"), readOnly, {{"old.bin", ImageBytes(LoadedRoad())}});
        // Not root, or no tmpfs can be mounted here: the row is skipped with the reason.
        if (!fs.mounted())
            QSKIP(qPrintable(fs.whyNot()));

        // The snapshot is taken after mounting, so it covers fs/old.bin and the fill file, and any
        // change to either fails.
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args);
        // No usage line follows, and standard output is not compared here.
        QCOMPARE(QString::fromUtf8(outcome.err), "brevalt-road: " + complaint + "\n");
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY(Snapshot(dir_) == before);
    }

    // ---- writing -------------------------------------------------------------------------

    void newWritesTheSavedNewRoad() {
        const Outcome fresh = RunTool(dir_, {"new", "fresh.bin"});
        QCOMPARE(fresh.exitCode, 0);
        // Success prints nothing on either stream.
        QCOMPARE(fresh.out + fresh.err, QByteArray());
        QCOMPARE(FileBytes(At("fresh.bin")), ImageBytes(SavedNewRoad()));

        // Over an existing file: its content is replaced, its mode stays.
        const Outcome over = RunTool(dir_, {"new", "old.bin"});
        QCOMPARE(over.exitCode, 0);
        QCOMPARE(FileBytes(At("old.bin")), ImageBytes(SavedNewRoad()));
        // old.bin keeps the 0604 MakeEntries gave it, not the mode a new file would get.
        QCOMPARE((ModeOf(At("old.bin")) & 07777), mode_t(0604));
    }

    void finishAsALoadAndASave_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("mode");
        // No bytes are piped in for rows that read a file.
        const QByteArray none;
        // In place, road.bin keeps its 0640.
        QTest::newRow("in place") << QStringList{"finish", "road.bin"} << none << "road.bin"
                                  << 0640;
        // Through a link, the written file is road.bin, the target. link.bin stays a link, which
        // the snapshot comparison checks.
        QTest::newRow("through a link, in place")
            << QStringList{"finish", "link.bin"} << none << "road.bin" << 0640;
        // A new file gets 0644, the 0666 of a new file less the umask 022 the test sets.
        QTest::newRow("-o a new file")
            << QStringList{"finish", "road.bin", "-o", "out.bin"} << none << "out.bin" << 0644;
        QTest::newRow("-o over a road, keeping its mode")
            << QStringList{"finish", "-o", "old.bin", "road.bin"} << none << "old.bin" << 0604;
        QTest::newRow("--output OUT") << QStringList{"finish", "road.bin", "--output", "out.bin"}
                                      << none << "out.bin" << 0644;
        QTest::newRow("-oOUT") << QStringList{"finish", "-oout.bin", "road.bin"} << none
                               << "out.bin" << 0644;
        QTest::newRow("standard input to a file") << QStringList{"finish", "-", "--output=out.bin"}
                                                  << ImageBytes(LoadedRoad()) << "out.bin" << 0644;
        // "-road.bin" is a copy of road.bin made by the test. After "--", it is a file name, not
        // an option.
        QTest::newRow("-- before a file named like an option")
            << QStringList{"finish", "-o", "out.bin", "--", "-road.bin"} << none << "out.bin"
            << 0644;
    }

    void finishAsALoadAndASave() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, written);
        QFETCH(int, mode);

        ::umask(022);
        // The copy is made before the snapshot, so it is part of `before` and must stay unchanged.
        QVERIFY(QFile::copy(At("road.bin"), At("-road.bin")));
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.out + outcome.err, QByteArray());
        QCOMPARE(FileBytes(At(written)), ImageBytes(LoadedRoadSaved()));
        // & 07777 keeps the permission bits and the setuid, setgid and sticky bits, and drops the
        // file type.
        QCOMPARE((ModeOf(At(written)) & 07777), mode_t(mode));

        // Nothing else changed: the input stays when written elsewhere, a link stays a link.
        auto after = Snapshot(dir_);
        // The written file is taken out of both snapshots, so every other entry must match, the
        // input included when it was written elsewhere.
        after.erase(written);
        auto expected = before;
        expected.erase(written);
        QVERIFY(after == expected);

        // A second finish writes the same bytes again.
        QCOMPARE(RunTool(dir_, {"finish", written}).exitCode, 0);
        // A finish of the saved result writes the same bytes again: a saved road is a fixed point
        // of finish.
        QCOMPARE(FileBytes(At(written)), ImageBytes(LoadedRoadSaved()));
    }

    // ---- info ----------------------------------------------------------------------------

    void infoForPeople() {
        const Outcome outcome = RunTool(dir_, {"info", "road.bin"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.err, QByteArray());
        // The title and author are shown with their blanks trimmed. Text colours come from stripes
        // 0 to 7. The length is shown as stored. The finish row is 501, the last painted row 500
        // plus 1, since no row holds 15 or 20 ("none"). Every label is padded to 18 characters.
        QCOMPARE(outcome.out, QByteArray("title:            \"MY ROAD\"\n"
                                         "author:           \"ME\"\n"
                                         "text colours:     0 6 4 5 2 6 4 5\n"
                                         "boost colour:     6\n"
                                         "time:             9 0 0\n"
                                         "road length:      52651\n"
                                         "finish row:       501\n"
                                         "finish rows:      none\n"
                                         "last painted row: 500\n"));
    }

    void infoJson() {
        const Outcome outcome = RunTool(dir_, {"info", "--json", "road.bin"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.err, QByteArray());
        // One line, keys in alphabetical order, no spaces, and the same values as the text form.
        QCOMPARE(outcome.out,
                 QByteArray("{\"author\":\"ME\",\"boost_colour\":6,\"finish_row\":501,"
                            "\"last_painted_row\":500,\"road_length\":52651,\"text_colours\":[0,"
                            "6,4,5,2,6,4,5],\"time\":[9,0,0],\"title\":\"MY ROAD\"}\n"));
    }

    // Random bytes, read back through a JSON parser and compared with what the file format
    // says of the same bytes.
    void infoJsonOfRandomFiles() {
        // A fixed seed, so the same twelve files come back on every run.
        std::mt19937 random(20240611);
        for (int n = 0; n < 12; ++n) {
            QByteArray bytes(kImageSize, '\0');
            for (char& b : bytes)
                b = static_cast<char>(random());
            // Empty courses, lone checker rows and zero bytes in the texts now and then.
            for (int row = 10; row <= 759; ++row)
                if (random() % 4 != 0 || n % 3 == 0)
                    bytes[262 + row] = 0;
            // When n % 3 == 0 the course stays wholly empty. When n % 3 == 1 one byte 15 or 20
            // goes to a random course row. For n = 0, the course is empty, so finish_row must be
            // 10 and last_painted_row null.
            if (n % 3 == 1)
                bytes[262 + 10 + random() % 750] = random() % 2 ? 15 : 20;
            // One title byte becomes a space or a NUL, to exercise the cut at the first NUL and
            // the trimming of blanks.
            bytes[8 + random() % 11] = n % 2 ? ' ' : '\0';
            const QString path = At(QStringLiteral("random%1.bin").arg(n));
            QVERIFY(PutFile(path, bytes));

            const Outcome outcome = RunTool(dir_, {"info", "--json", path});
            QCOMPARE(outcome.exitCode, 0);
            QJsonParseError error;
            const QJsonObject info = QJsonDocument::fromJson(outcome.out, &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError, outcome.out.constData());
            // Exactly the eight keys checked below, no more.
            QCOMPARE(info.size(), 8);

            const auto u = [&](int i) {
                return static_cast<unsigned char>(bytes[i]);
            };
            // The field up to its first NUL, read as Latin-1, with leading and trailing spaces
            // removed. The regular expression names spaces only, so a tab stays.
            const auto text = [&](int at, int width) {
                const QByteArray field = bytes.mid(at, width);
                return QString::fromLatin1(
                           field.left(field.indexOf('\0') < 0 ? width : field.indexOf('\0')))
                    .remove(QRegularExpression("^ +| +$"));
            };
            // The title is bytes 8 to 18 and the author bytes 19 to 35.
            QCOMPARE(info["title"].toString(), text(8, 11));
            QCOMPARE(info["author"].toString(), text(19, 17));
            QJsonArray stripes;
            for (int t = 0; t < 8; ++t)
                stripes.append(u(t) & 7);
            QCOMPARE(info["text_colours"].toArray(), stripes);
            QCOMPARE(info["boost_colour"].toInt(), u(36));
            QCOMPARE(info["time"].toArray(), (QJsonArray{u(39), u(40), u(41)}));
            // The length is stored low byte first.
            QCOMPARE(info["road_length"].toInt(), u(37) + 256 * u(38));

            int checker = 0;
            int last = 0;
            // Only rows 10 to 759 are scanned. Rows 0 to 9, 760 and 761 hold random bytes the
            // expectation ignores. `checker` is the first row holding 15 or 20, and `last` is the
            // last non-zero row.
            for (int row = 10; row <= 759; ++row) {
                if (!checker && (u(262 + row) == 15 || u(262 + row) == 20))
                    checker = row;
                if (u(262 + row) != 0)
                    last = row;
            }
            // The first finish row if there is one, else the row after the last painted one, else
            // 10. No painted row gives 10, and a last painted row of 500 gives 501.
            QCOMPARE(info["finish_row"].toInt(), checker ? checker : last ? last + 1 : 10);
            // With no painted row, the key is still there, holding null.
            if (last)
                QCOMPARE(info["last_painted_row"].toInt(), last);
            else
                QVERIFY(info["last_painted_row"].isNull());
        }
    }

    // ---- check ---------------------------------------------------------------------------

    void check_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        // One line for each of LoadedRoad's seven oddities, in offset order. 265 = 262 + 3 and 763
        // = 262 + 501, since road rows start at byte 262. The course number is the road row less
        // 9, so 501 gives 492.
        const QByteArray roadFindings =
            "road.bin: offset 0: title stripe 1 is 0x00, not a stripe colour (blue to white)\n"
            "road.bin: offset 37: length is 52651, a save writes 491\n"
            "road.bin: offset 39: time digit minutes is 0x09, above 2\n"
            "road.bin: offset 77: palette row 7 cell 0 is 0x8a, not in its normal form: a load "
            "makes it red\n"
            "road.bin: offset 261: palette row 43 cell 4 is 0x47, not in its normal form: a load "
            "makes it white+\n"
            "road.bin: offset 265: road row 3 holds 0x07, which names no palette row (0-43)\n"
            "road.bin: offset 763: finish from road row 501 (course 492): road row 501 (course "
            "492) holds palette row 0, a save writes palette row 4\n";
        const QByteArray none;
        // A saved road gives no finding: nothing printed, exit 0.
        QTest::newRow("a saved road")
            << QStringList{"clean.bin"} << none << 0 << QByteArray() << QByteArray();
        // folder/inside.bin is clean, and the findings of the loaded road are named by the link,
        // as given.
        QTest::newRow("a road in a folder, and a link to a loaded road")
            << QStringList{"folder/inside.bin", "link.bin"} << none << 1
            << QByteArray(roadFindings).replace("road.bin:", "link.bin:") << QByteArray();
        QTest::newRow("a loaded road")
            << QStringList{"road.bin"} << none << 1 << roadFindings << QByteArray();
        // clean.bin twice adds nothing, and road.bin's findings appear once.
        QTest::newRow("saved and loaded") << QStringList{"clean.bin", "road.bin", "clean.bin"}
                                          << none << 1 << roadFindings << QByteArray();
        // A file that is no road makes the exit 2, and the others are still checked: road.bin's
        // findings still print.
        QTest::newRow("no road among roads: all checked, exit 2")
            << QStringList{"road.bin", "short.bin", "clean.bin", "folder"} << none << 2
            << roadFindings
            << QByteArray("brevalt-road: short.bin: 1023 bytes, a road is exactly 1024\n"
                          "brevalt-road: folder: cannot be read: Is a directory\n");
        QTest::newRow("no road after a saved one")
            << QStringList{"clean.bin", "nothing.bin"} << none << 2 << QByteArray()
            << QByteArray("brevalt-road: nothing.bin: cannot be read: No such file or directory\n");
        // After "--", "-o" is a file name.
        QTest::newRow("a file named like an option")
            << QStringList{"--", "-o"} << none << 2 << QByteArray()
            << QByteArray("brevalt-road: -o: cannot be read: No such file or directory\n");
        QTest::newRow("a loaded road piped in")
            << QStringList{"-"} << ImageBytes(LoadedRoad()) << 1
            << QByteArray(roadFindings).replace("road.bin:", "standard input:") << QByteArray();
        // The saved road piped in gives no finding, and nothing.bin alone makes the exit 2.
        QTest::newRow("a saved road piped in between files")
            << QStringList{"road.bin", "-", "nothing.bin"} << ImageBytes(SavedNewRoad()) << 2
            << roadFindings
            << QByteArray("brevalt-road: nothing.bin: cannot be read: No such file or directory\n");
    }

    void check() {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const auto before = Snapshot(dir_);
        const Outcome outcome =
            RunTool(dir_, QStringList{"check"} + files, Condition::Plain, input);
        QVERIFY2(outcome.finished, qPrintable(Describe(outcome)));
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.exitCode, exitCode);
        // check never writes, whatever it finds.
        QVERIFY(Snapshot(dir_) == before);
    }

    // Roads Brevalt made and saved itself pass, and finishing one again changes nothing.
    void editedRoadsPass() {
        QStringList files;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            const QString name = QStringLiteral("edited%1.bin").arg(seed);
            // Eight roads from EditedRoad, seeded 7919 × 1 up to 7919 × 8.
            QVERIFY(PutFile(At(name), ImageBytes(EditedRoad(seed * 7919))));
            files << name;
        }
        const Outcome outcome = RunTool(dir_, QStringList{"check"} + files);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);

        for (const QString& name : files) {
            const QByteArray before = FileBytes(At(name));
            // Written to again.bin, so the original stays for the comparison. Each saved road must
            // come back byte for byte.
            QCOMPARE(RunTool(dir_, {"finish", name, "-o", "again.bin"}).exitCode, 0);
            QCOMPARE(FileBytes(At("again.bin")), before);
        }
    }

    // ---- render --------------------------------------------------------------------------

    void renderEveryPixel_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("scale");
        // The default scale is 8, as the expected size shows.
        QTest::newRow("default scale") << QStringList{} << 8;
        QTest::newRow("scale 1") << QStringList{"--scale", "1"} << 1;
        QTest::newRow("scale 5, before the file") << QStringList{"--scale", "5"} << 5;
    }

    // A road whose rows point anywhere, off the five-grid and past the palette included, and
    // whose cells mix bright and dim: each N x N square in the colour of its cell byte.
    void renderEveryPixel() {
        QFETCH(QStringList, options);
        QFETCH(int, scale);
        RoadImage image = EditedRoad(11);
        std::mt19937 random(5);
        // Bytes 42 to 261 are the 44 palette rows of 5 cells, all randomised.
        for (int i = 42; i < 262; ++i)
            image.at(i) = static_cast<Byte>(random());
        // Every third road row gets a random byte, so most point off the five-grid or past palette
        // row 43 (byte 215).
        for (int row = 0; row < 762; row += 3)
            image.RoadRow(row) = static_cast<Byte>(random());
        QVERIFY(PutFile(At("odd.bin"), ImageBytes(image)));

        const Outcome outcome = RunTool(dir_, QStringList{"render"} + options +
                                                  QStringList{"odd.bin", "-o", "odd.png"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.out + outcome.err, QByteArray());
        const QByteArray png = FileBytes(At("odd.png"));
        // The eight-byte PNG signature.
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage picture = QImage::fromData(png, "PNG");
        // Five cells wide and 762 rows high, each cell scale × scale pixels.
        QCOMPARE(picture.size(), QSize(5 * scale, 762 * scale));

        const auto& b = image.bytes();
        for (int row = 0; row < 762; ++row) {
            for (int k = 0; k < 5; ++k) {
                // A cell's byte is at 42 + the row's byte + k. A row byte past the palette reads
                // on into the road rows: row byte 250 with k = 4 reads byte 296, which is road row
                // 34.
                const QRgb expected = CellScreenColour(b[42 + b[262 + row] + k]).rgb();
                // Row 0 at the bottom.
                const int top = (761 - row) * scale;
                // top = (761 − row) × scale. At scale 8, row 0 covers y 6088 to 6095 and row 761
                // covers y 0 to 7. The first wrong pixel ends the test with its place and both
                // colours.
                for (int y = top; y < top + scale; ++y)
                    for (int x = k * scale; x < (k + 1) * scale; ++x)
                        if (picture.pixel(x, y) != expected)
                            QFAIL(qPrintable(QStringLiteral("road row %1 cell %2 at (%3, %4): "
                                                            "%5, not %6")
                                                 .arg(row)
                                                 .arg(k)
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(picture.pixel(x, y), 0, 16)
                                                 .arg(expected, 0, 16)));
            }
        }
    }

    // The option forms a script may use give the same picture.
    void renderOptionForms_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--scale=4 --output=OUT")
            << QStringList{"render", "--scale=4", "--output=out.png", "clean.bin"};
        QTest::newRow("-oOUT --scale 4")
            << QStringList{"render", "clean.bin", "-oout.png", "--scale", "4"};
        QTest::newRow("--output OUT, -- before the file")
            << QStringList{"render", "--output", "out.png", "--scale", "4", "--", "clean.bin"};
    }

    void renderOptionForms() {
        QFETCH(QStringList, args);
        const Outcome outcome = RunTool(dir_, args);
        QCOMPARE(outcome.out + outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
        // 20 × 3048 is 5 cells × 4 by 762 rows × 4.
        QCOMPARE(QImage::fromData(FileBytes(At("out.png")), "PNG").size(), QSize(20, 3048));
    }

    void renderOverAPictureKeepsItsMode() {
        const Outcome outcome = RunTool(dir_, {"render", "clean.bin", "-o", "old.png"});
        QCOMPARE(outcome.exitCode, 0);
        // The picture replaces old.png's bytes but keeps its 0600.
        QCOMPARE((ModeOf(At("old.png")) & 07777), mode_t(0600));
        // The default scale of 8 gives 40 × 6096.
        QCOMPARE(QImage::fromData(FileBytes(At("old.png")), "PNG").size(), QSize(40, 6096));
    }

    // ---- merge ---------------------------------------------------------------------------

    // The roads of PutMergeRoads.
    void merge_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<QString>("written"); // "-": standard output
        QTest::addColumn<int>("row120");      // in the merged road

        // The listing names palette rows: base 3, ours 9 (45 / 5) and theirs 12 (60 / 5). Course
        // 111 is road row 120 less 9.
        const QByteArray conflict = "road row 120 (course 111): base 3, ours 9, theirs 12\n";
        const QByteArray none;
        // Without -o, the result replaces ours.bin and keeps ours' byte in the conflicting row.
        QTest::newRow("a conflict: listed, ours kept, OURS replaced, exit 1")
            << QStringList{"merge", "base.bin", "ours.bin", "theirs.bin"} << none << 1 << conflict
            << "ours.bin" << 45;
        QTest::newRow("-o OUT: OURS stays")
            << QStringList{"merge", "base.bin", "ours.bin", "theirs.bin", "-o", "out.bin"} << none
            << 1 << conflict << "out.bin" << 45;
        // --prefer adds "; took theirs" to the listing and ends with 0, since the conflict is
        // settled.
        QTest::newRow("--prefer theirs settles it, exit 0")
            << QStringList{"merge", "--prefer", "theirs", "base.bin", "ours.bin", "theirs.bin"}
            << none << 0 << conflict.chopped(1) + "; took theirs\n"
            << "ours.bin" << 60;
        QTest::newRow("--prefer=ours settles it, exit 0")
            << QStringList{"merge", "base.bin", "ours.bin", "theirs.bin", "--prefer=ours"} << none
            << 0 << conflict.chopped(1) + "; took ours\n"
            << "ours.bin" << 45;
        // clean.bin changed row 200 alone, so nothing conflicts and nothing is told.
        QTest::newRow("clean: nothing told, exit 0")
            << QStringList{"merge", "base.bin", "ours.bin", "clean.bin"} << none << 0 << none
            << "ours.bin" << 45;
        QTest::newRow("-o -: to standard output")
            << QStringList{"merge", "base.bin", "ours.bin", "theirs.bin", "-o", "-"} << none << 1
            << conflict << "-" << 45;
        // With OURS read from standard input there is no file to replace, so the result goes to
        // standard output.
        QTest::newRow("OURS from standard input: the result to standard output")
            << QStringList{"merge", "base.bin", "-", "theirs.bin"} << ImageBytes(OursRoad()) << 1
            << conflict << "-" << 45;
        // The road's path is put before the listing as it stands, a space included.
        QTest::newRow("--name: the listing begins with the road's path")
            << QStringList{"merge",    "--name",   "roads/night run.bin",
                           "base.bin", "ours.bin", "theirs.bin"}
            << none << 1 << "roads/night run.bin: " + conflict << "ours.bin" << 45;
        // The prefix is everything after "--name=", a colon and a space included.
        QTest::newRow("--name=PATH --prefer theirs")
            << QStringList{"merge",    "--name=a: b.bin", "--prefer", "theirs", "base.bin",
                           "ours.bin", "theirs.bin",      "-o",       "out.bin"}
            << none << 0 << "a: b.bin: " + conflict.chopped(1) + "; took theirs\n"
            << "out.bin" << 60;
    }

    // --name as git's %P gives it: the conflicts and every error line after the road's path,
    // each input that is no road named by its side too; nothing written on an error.
    void mergeErrorsNameTheRoadAndTheSide_data() {
        // Every row's files follow "merge --name night.bin".
        QTest::addColumn<QStringList>("files"); // after "merge --name night.bin"
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("err");
        // With --name, the error line keeps "brevalt-road: " after the road's path and names the
        // side before the file.
        QTest::newRow("theirs no road")
            << QStringList{"base.bin", "ours.bin", "short.bin"} << QByteArray()
            << QByteArray("night.bin: brevalt-road: theirs (short.bin): 1023 bytes, a road is "
                          "exactly 1024\n");
        // All three sides are told, in the order base, ours, theirs, before the refusal.
        QTest::newRow("each side that is no road, in turn")
            << QStringList{"long.bin", "folder", "nothing.bin"} << QByteArray()
            << QByteArray("night.bin: brevalt-road: base (long.bin): 1025 bytes, a road is exactly "
                          "1024\n"
                          "night.bin: brevalt-road: ours (folder): cannot be read: Is a directory\n"
                          "night.bin: brevalt-road: theirs (nothing.bin): cannot be read: No such "
                          "file or directory\n");
        QTest::newRow("ours from standard input, too short")
            << QStringList{"base.bin", "-", "theirs.bin"} << Pattern(1000)
            << QByteArray("night.bin: brevalt-road: ours (standard input): 1000 bytes, a road is "
                          "exactly 1024\n");
        // The conflict line comes first, since the merge was made. The failed write then makes the
        // exit 2, and CheckRefused requires that nothing was written.
        QTest::newRow("an output that cannot be written, after the conflicts")
            << QStringList{"base.bin", "ours.bin", "theirs.bin", "-o", "nowhere/x.bin"}
            << QByteArray()
            << QByteArray("night.bin: road row 120 (course 111): base 3, ours 9, theirs 12\n"
                          "night.bin: brevalt-road: nowhere/x.bin: cannot be written: No such file "
                          "or directory\n");
    }

    void mergeErrorsNameTheRoadAndTheSide() {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, err);
        QVERIFY(PutMergeRoads());
        // CheckRefused also requires empty standard output and an untouched folder.
        CheckRefused(QStringList{"merge", "--name", "night.bin"} + files, input, err);
    }

    // merge --text: the merge as a road text, to standard output or to OUT, each conflict
    // marked; settled by a hand it builds what --prefer writes, and while a marker is left
    // build refuses it in one line.
    void mergeAsAText_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("written"); // "-": standard output
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<bool>("marked");
        const QStringList roads{"base.bin", "ours.bin", "theirs.bin"};
        const QByteArray conflict = "road row 120 (course 111): base 3, ours 9, theirs 12\n";
        // To standard output, with markers, ending with 1.
        QTest::newRow("to standard output")
            << QStringList{"merge", "--text"} + roads << "-" << 1 << conflict << true;
        // With --text and -o, the text goes to merged.txt and ours.bin is not replaced.
        QTest::newRow("-o a text file, OURS left as it is")
            << QStringList{"merge"} + roads + QStringList{"--text", "-o", "merged.txt"}
            << "merged.txt" << 1 << conflict << true;
        // Once --prefer settles the conflict no marker is left, and the text is the dump of the
        // settled road.
        QTest::newRow("--prefer theirs: no marker, the dump of the settled merge")
            << QStringList{"merge", "--text", "--prefer", "theirs"} + roads << "-" << 0
            << conflict.chopped(1) + "; took theirs\n"
            << false;
        QTest::newRow("no conflict: the dump of the merge")
            << QStringList{"merge", "--text", "base.bin", "ours.bin", "clean.bin"} << "-" << 0
            << QByteArray() << false;
    }

    void mergeAsAText() {
        QFETCH(QStringList, args);
        QFETCH(QString, written);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);
        QFETCH(bool, marked);
        QVERIFY(PutMergeRoads());
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.err, err);
        // The text comes from standard output or from the file written.
        const QByteArray text = written == "-" ? outcome.out : FileBytes(At(written));
        if (written != "-")
            QCOMPARE(outcome.out, QByteArray());
        auto after = Snapshot(dir_);
        after.erase(written);
        // Only the written file may differ, and ours.bin in particular stays.
        QVERIFY(after == before);

        const RoadImage base = ImageOf(FileBytes(At("base.bin")));
        const RoadImage ours = ImageOf(FileBytes(At("ours.bin")));
        // theirs is clean.bin when the row names it, else theirs.bin.
        const RoadImage theirs =
            ImageOf(FileBytes(At(args.contains("clean.bin") ? "clean.bin" : "theirs.bin")));
        // In these rows --prefer only ever names theirs, so its presence alone means Theirs.
        const std::optional<MergeSide> prefer =
            args.contains("--prefer") ? std::optional(MergeSide::Theirs) : std::nullopt;
        const MergeResult merged = MergeRoads(base, ours, theirs, prefer);
        // The library's MarkedMergeText and DumpRoad give the expected text, so the tool must
        // print exactly what the text layer makes.
        QCOMPARE(text, QByteArray::fromStdString(marked ? MarkedMergeText(base, ours, theirs)
                                                        : DumpRoad(merged.road)));
        if (!marked)
            return;

        QVERIFY(PutFile(At("marked.txt"), text));
        // build refuses a text still holding markers, naming the first marker's line.
        const Outcome refused = RunTool(dir_, {"build", "marked.txt", "-o", "x.bin"});
        // 173 = 53 + 120, the dump line of road row 120, where the conflict's block begins.
        QCOMPARE(refused.err, QByteArray("marked.txt:173: conflict marker \"<<<<<<<\": the text "
                                         "holds conflicts still to settle; keep one side's line "
                                         "of each and delete the marker lines\n"));
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(!QFile::exists(At("x.bin")));
        // Theirs kept: the three marker lines and ours deleted, as an editor leaves it.
        QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.mid(172, 5), (QList<QByteArray>{"<<<<<<< ours", "road 120: 9", "=======",
                                                       "road 120: 12", ">>>>>>> theirs"}));
        // The closing marker at 176 goes first. Removing 172 to 174 first would shift it to 173.
        // What remains is "road 120: 12", theirs' line.
        lines.remove(176);
        lines.remove(172, 3);
        const Outcome settled =
            RunTool(dir_, {"build", "-", "-o", "settled.bin"}, Condition::Plain, lines.join('\n'));
        QCOMPARE(settled.err, QByteArray());
        QCOMPARE(settled.exitCode, 0);
        // A hand's settling must build exactly what --prefer theirs merges.
        COMPARE_IMAGES(ImageOf(FileBytes(At("settled.bin"))),
                       MergeRoads(base, ours, theirs, MergeSide::Theirs).road);
    }

    // An empty BASE, as git gives a merge driver for a road that both sides added, is no
    // ancestor: both sides are changes of the new road, whether the empty BASE is a file, a
    // pipe or standard input.
    void mergeOfAnEmptyBaseMergesChangesOfTheNewRoad_data() {
        QTest::addColumn<QString>("script"); // $TOOL merge ... run by bash
        // Each row gives the empty BASE in another form: a file, /dev/null on standard input, or a
        // pipe by name that ends at once.
        QTest::newRow("an empty file")
            << "\"$TOOL\" merge empty.bin ours.bin theirs.bin -o out.bin";
        QTest::newRow("standard input with nothing on it")
            << "\"$TOOL\" merge - ours.bin theirs.bin -o out.bin </dev/null";
        QTest::newRow("an empty pipe by name")
            << "\"$TOOL\" merge <(true) ours.bin theirs.bin -o out.bin";
    }

    void mergeOfAnEmptyBaseMergesChangesOfTheNewRoad() {
        QFETCH(QString, script);
        QVERIFY(PutMergeRoads());
        const Outcome outcome = RunScript(dir_, script);
        QCOMPARE(outcome.err, QByteArray("road row 120 (course 111): base 3, ours 9, theirs 12\n"));
        QCOMPARE(outcome.exitCode, 1);
        // base.bin is the new road, so the expected result is the same as merging with it: ours,
        // theirs' row 200, and ours' 45 kept at row 120, ending with 1.
        RoadImage expected = OursRoad();
        expected.RoadRow(200) = 25;
        COMPARE_IMAGES(ImageOf(FileBytes(At("out.bin"))), expected);
    }

    // Two equal sides merge into themselves, byte for byte, whatever the base and whatever
    // they hold, their length among it: as a commit picked onto both branches merges.
    void mergeOfTwoEqualSidesIsThatSide() {
        std::mt19937 random(33);
        for (int n = 0; n < 12; ++n) {
            QByteArray base(kImageSize, '\0');
            QByteArray side(kImageSize, '\0');
            // Each side byte differs from the base one time in four, about 256 bytes, the length
            // bytes among them.
            for (int b = 0; b < kImageSize; ++b) {
                base[b] = static_cast<char>(random());
                side[b] = random() % 4 == 0 ? static_cast<char>(random()) : base[b];
            }
            // For even n, the side is an edited road unrelated to the random base.
            if (n % 2 == 0)
                side = ImageBytes(EditedRoad(static_cast<unsigned>(n) + 3));
            QVERIFY(PutFile(At("base.bin"), base));
            QVERIFY(PutFile(At("side.bin"), side));
            const Outcome outcome =
                RunTool(dir_, {"merge", "base.bin", "side.bin", "side.bin", "-o", "out.bin"});
            QCOMPARE(outcome.out + outcome.err, QByteArray());
            QCOMPARE(outcome.exitCode, 0);
            // Byte for byte: neither the length nor the palette is brought to any normal form.
            QVERIFY2(FileBytes(At("out.bin")) == side,
                     qPrintable(QStringLiteral("road %1").arg(n)));
        }
    }

    void merge() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);
        QFETCH(QString, written);
        QFETCH(int, row120);
        QVERIFY(PutMergeRoads());
        const auto before = Snapshot(dir_);

        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.exitCode, exitCode);
        // Ours, with theirs' row 200 and row 120 as the row says.
        RoadImage expected = OursRoad();
        expected.RoadRow(200) = 25;
        expected.RoadRow(120) = static_cast<Byte>(row120);
        const QByteArray merged = written == "-" ? outcome.out : FileBytes(At(written));
        // The size is checked before ImageOf, which copies kImageSize bytes.
        QCOMPARE(merged.size(), kImageSize);
        COMPARE_IMAGES(ImageOf(merged), expected);
        // Nothing but the result changed.
        auto after = Snapshot(dir_);
        // For "-" nothing is erased, so the whole folder must be unchanged.
        after.erase(written);
        auto unchanged = before;
        unchanged.erase(written);
        QVERIFY(after == unchanged);
    }

    // ---- JSON for scripts ----------------------------------------------------------------

    // check --json and diff --json: what a JSON parser reads holds the facts of each line the
    // command prints without it.
    void jsonForScripts_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // link.bin is the loaded road again, so its findings are road.bin's under its own name.
        QTest::newRow("check of roads, one of them clean")
            << QStringList{"check", "road.bin", "clean.bin", "link.bin"} << 1;
        QTest::newRow("check of a clean road") << QStringList{"check", "clean.bin"} << 0;
        QTest::newRow("diff of two roads") << QStringList{"diff", "clean.bin", "road.bin"} << 1;
        // link.bin has road.bin's bytes, so there is no difference and the exit is 0.
        QTest::newRow("diff of equal roads") << QStringList{"diff", "road.bin", "link.bin"} << 0;
    }

    void jsonForScripts() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        // The run without --json gives the lines the JSON must rebuild.
        const Outcome lines = RunTool(dir_, args);
        QCOMPARE(lines.exitCode, exitCode);
        const Outcome json = RunTool(dir_, args + QStringList{"--json"});
        QCOMPARE(json.err, QByteArray());
        QCOMPARE(json.exitCode, exitCode);
        QVERIFY(json.out.endsWith("}\n"));
        // The whole document is on one line ending with "}\n".
        QCOMPARE(json.out.count('\n'), 1);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        QByteArray rebuilt;
        if (args.first() == "check") {
            // QJsonObject::keys() comes back sorted, so this holds whatever order the tool wrote
            // the keys in.
            QCOMPARE(object.keys(), (QStringList{"files", "findings"}));
            QStringList files;
            for (const QJsonValue file : object["files"].toArray()) {
                // Every file here is a road, so each error is null.
                QVERIFY(file["error"].isNull());
                files << file["file"].toString();
            }
            // Files are listed in the order given, by their names as given.
            QCOMPARE(files, args.mid(1));
            // Each finding is rebuilt as "FILE: offset N: WHAT", the plain form's line.
            for (const QJsonValue finding : object["findings"].toArray())
                rebuilt += QStringLiteral("%1: offset %2: %3\n")
                               .arg(finding["file"].toString())
                               .arg(finding["offset"].toInt())
                               .arg(finding["what"].toString())
                               .toUtf8();
        } else {
            QCOMPARE(object.keys(), QStringList{"differences"});
            // Each difference is rebuilt as "WHAT: OLD -> NEW".
            for (const QJsonValue difference : object["differences"].toArray())
                rebuilt += (difference["what"].toString() + ": " + difference["old"].toString() +
                            " -> " + difference["new"].toString() + "\n")
                               .toUtf8();
        }
        // The rebuilt text must equal the plain output byte for byte and in its order.
        QCOMPARE(rebuilt, lines.out);
    }

    // check --json lists every file it was given, in order, each with the error that kept it
    // from being checked, so that a script reading standard output alone still sees a file
    // that is no road; the error lines stay on standard error, and the findings as they are.
    void checkJsonListsEveryFileGiven_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        // "null" stands for a file that is a road.
        QTest::addColumn<QStringList>("errors"); // each file's, "null" for a road
        QTest::addColumn<int>("findings");

        const QString shortRoad = "1023 bytes, a road is exactly 1024";
        QTest::newRow("a clean road and a short file")
            << QStringList{"clean.bin", "short.bin"} << QByteArray() << 2
            << QStringList{"null", shortRoad} << 0;
        // 14 = 7 findings each for road.bin and link.bin. The saved road piped in adds none.
        QTest::newRow("roads, a missing file, a folder and standard input")
            << QStringList{"road.bin", "nothing.bin", "folder", "-", "link.bin"}
            << ImageBytes(SavedNewRoad()) << 2
            << QStringList{"null", "cannot be read: No such file or directory",
                           "cannot be read: Is a directory", "null", "null"}
            << 14;
        // A file given twice is checked and listed twice.
        QTest::newRow("a file given twice, listed twice")
            << QStringList{"clean.bin", "clean.bin"} << QByteArray() << 0
            << QStringList{"null", "null"} << 0;
    }

    void checkJsonListsEveryFileGiven() {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QStringList, errors);
        QFETCH(int, findings);
        const Outcome outcome =
            RunTool(dir_, QStringList{"check", "--json"} + files, Condition::Plain, input);
        QCOMPARE(outcome.exitCode, exitCode);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(outcome.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QStringList names;
        QStringList told;
        QByteArray errorLines;
        for (const QJsonValue file : object["files"].toArray()) {
            // Each file object has exactly these two keys.
            QCOMPARE(file.toObject().keys(), (QStringList{"error", "file"}));
            names << file["file"].toString();
            told << (file["error"].isNull() ? QStringLiteral("null") : file["error"].toString());
            if (!file["error"].isNull())
                errorLines +=
                    ("brevalt-road: " + names.last() + ": " + told.last() + "\n").toUtf8();
        }
        QStringList expectedNames;
        // InputName gives the name the tool uses for each argument, "-" included.
        for (const QString& file : files)
            expectedNames << InputName(file);
        QCOMPARE(names, expectedNames);
        QCOMPARE(told, errors);
        QCOMPARE(outcome.err, errorLines);
        QCOMPARE(object["findings"].toArray().size(), findings);
    }

    // ---- roads as text -------------------------------------------------------------------

    // How the road goes to text and back: each end a file or a pipe.
    void dumpAndBuildRoundTrip_data() {
        QTest::addColumn<bool>("roadPiped"); // dump reads the road from standard input
        QTest::addColumn<QStringList>("dumpOutput");
        QTest::addColumn<bool>("textPiped"); // build reads the text from standard input
        QTest::addColumn<QStringList>("buildOutput");
        QTest::newRow("files both ways")
            << false << QStringList{"-o", "road.txt"} << false << QStringList{"-o", "back.bin"};
        QTest::newRow("pipes both ways") << true << QStringList{} << true << QStringList{"-o", "-"};
        QTest::newRow("a piped road to a text file, a piped text to a road file")
            << true << QStringList{"--output=road.txt"} << true
            << QStringList{"--output", "back.bin"};
        // "-o-" is the glued form of "-o -".
        QTest::newRow("a road file to standard output, a text file to standard output")
            << false << QStringList{"-o", "-"} << false << QStringList{"-o-"};
    }

    // Every byte comes back, and the text on the way is the text layer's dump.
    void dumpAndBuildRoundTrip() {
        QFETCH(bool, roadPiped);
        QFETCH(QStringList, dumpOutput);
        QFETCH(bool, textPiped);
        QFETCH(QStringList, buildOutput);
        // The ten hostile roads, the loaded road and the saved new road: twelve in all.
        QList<QByteArray> roads = HostileRoads();
        roads << ImageBytes(LoadedRoad()) << ImageBytes(SavedNewRoad());
        for (const QByteArray& road : roads) {
            QVERIFY(PutFile(At("road.bin"), road));
            const Outcome dumped =
                RunTool(dir_, QStringList{"dump", roadPiped ? "-" : "road.bin"} + dumpOutput,
                        Condition::Plain, roadPiped ? road : QByteArray());
            QCOMPARE(dumped.err, QByteArray());
            QCOMPARE(dumped.exitCode, 0);
            // The text came on standard output when there was no -o or the output argument ends
            // with "-".
            const QByteArray text = dumpOutput.isEmpty() || dumpOutput.last().endsWith("-")
                                        ? dumped.out
                                        : FileBytes(At("road.txt"));
            // The text on the way must be the library's dump of the same bytes.
            QCOMPARE(text, TextOf(ImageOf(road)));
            // When the text went to a file, standard output stays empty.
            if (text != dumped.out)
                QCOMPARE(dumped.out, QByteArray());

            // road.txt is written even when the text is piped next, so the file rows and the pipe
            // rows both have it.
            QVERIFY(PutFile(At("road.txt"), text));
            const Outcome built =
                RunTool(dir_, QStringList{"build", textPiped ? "-" : "road.txt"} + buildOutput,
                        Condition::Plain, textPiped ? text : QByteArray());
            QCOMPARE(built.err, QByteArray());
            QCOMPARE(built.exitCode, 0);
            const bool toFile = buildOutput.last() == "back.bin";
            // Compared both as RoadImage and as raw bytes, so every byte, not only the meaning,
            // comes back.
            QVERIFY(ImageOf(toFile ? FileBytes(At("back.bin")) : built.out) == ImageOf(road));
            QCOMPARE(toFile ? FileBytes(At("back.bin")) : built.out, road);
        }
    }

    // dump --textconv, as git's textconv: a file that is there but is no road gives one line
    // saying what it is and exit 0, to standard output or -o; a road its dump as ever. A file
    // that cannot be read is still refused (in the refusals above).
    void dumpForGitsTextconv_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("written"); // "-": standard output

        const QByteArray none;
        // stray.bin, 1000 bytes, is made by the test. After "--", its name is a file.
        QTest::newRow("a file of 1000 bytes")
            << QStringList{"dump", "--textconv", "--", "stray.bin"} << none
            << QByteArray("not a road: 1000 bytes, a road is exactly 1024\n") << "-";
        QTest::newRow("an empty file")
            << QStringList{"dump", "--textconv", "empty.bin"} << none
            << QByteArray("not a road: 0 bytes, a road is exactly 1024\n") << "-";
        QTest::newRow("a byte too long, to -o")
            << QStringList{"dump", "long.bin", "--textconv", "-o", "long.txt"} << none
            << QByteArray("not a road: 1025 bytes, a road is exactly 1024\n") << "long.txt";
        QTest::newRow("a file of the system's, measured by reading it")
            << QStringList{"dump", "--textconv", "/proc/version"} << none
            << QStringLiteral("not a road: %1 bytes, a road is exactly 1024\n")
                   .arg(FileBytes("/proc/version").size())
                   .toUtf8()
            << "-";
        // Standard input that goes past a road gets "more than", since the tool reads no more than
        // one byte past it.
        QTest::newRow("standard input that goes on")
            << QStringList{"dump", "--textconv", "-"} << QByteArray(5000, 'x')
            << QByteArray("not a road: more than 1024 bytes, a road is exactly 1024\n") << "-";
        // A road still gets its usual dump.
        QTest::newRow("a road: its dump")
            << QStringList{"dump", "--textconv", "road.bin"} << none << TextOf(LoadedRoad()) << "-";
    }

    void dumpForGitsTextconv() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, text);
        QFETCH(QString, written);
        QVERIFY(PutFile(At("stray.bin"), Pattern(1000)));
        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        // Every row ends with 0 and nothing on standard error, since the line says what the file
        // is instead.
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(written == "-" ? outcome.out : FileBytes(At(written)), text);
        if (written != "-")
            QCOMPARE(outcome.out, QByteArray());
    }

    // What a hand writes: rows in stretches, comments, blank lines, any order, "\r\n".
    void buildReadsAHandWrittenText() {
        // The header is followed by blanks and a comment and ends in "\r\n". The parts come out of
        // dump order, and road rows come in stretches.
        const QByteArray text = "brevalt road text 1   # roads/night.txt\r\n"
                                "\n"
                                "# the course first\n"
                                "road 10-759: 7\n"
                                "road 0-9: 1 # the start zone\n"
                                "road 760-761: 0x0f\n"
                                "title: \"NIGHT RUN  \"\n"
                                "author: \"\\x20   A#B \\\"Q\\\"      \"\n"
                                "title stripes: red 0x40 green cyan\n"
                                "author stripes: blue blue blue blue\n"
                                "boost: 0x07\n"
                                "length: 750\n"
                                "time: 1 3 0\n";
        // 44 palette lines, for rows 0 to 43, each with the same five cells.
        QByteArray palette;
        for (int row = 0; row < 44; ++row)
            palette += QByteArray("palette ") + QByteArray::number(row) +
                       ": black blue+ red 0x8a white+\n";
        QVERIFY(PutFile(At("night.txt"), text + palette));

        const Outcome outcome = RunTool(dir_, {"build", "night.txt", "-o", "night.bin"});
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
        const QByteArray road = FileBytes(At("night.bin"));
        QCOMPARE(road.size(), kImageSize);
        const auto u = [&](int i) {
            return static_cast<unsigned char>(road[i]);
        };
        // All 11 title bytes, the trailing blanks kept.
        QCOMPARE(road.mid(8, 11), QByteArray("NIGHT RUN  "));
        // "\x20" is a space, the "#" inside quotes is text, and "\"" is a quote: 17 bytes in all,
        // blanks kept at both ends.
        QCOMPARE(road.mid(19, 17), QByteArray("    A#B \"Q\"      "));
        // Bytes 0 to 3 are the title stripes and 4 to 7 the author stripes. The raw 0x40 is kept
        // as written.
        QCOMPARE(road.mid(0, 8), QByteArray("\x42\x40\x44\x45\x41\x41\x41\x41"));
        QCOMPARE(u(36), 7);
        // 750 = 238 + 2 × 256, stored low byte first.
        QCOMPARE(u(37) + 256 * u(38), 750);
        QCOMPARE(road.mid(39, 3), QByteArray("\x01\x03\x00", 3));
        for (int row = 0; row < 44; ++row)
            QCOMPARE(road.mid(42 + 5 * row, 5), QByteArray("\x00\x49\x12\x8a\x7f", 5));
        for (int row = 0; row < 762; ++row)
            QCOMPARE(u(262 + row), row < 10 ? 5 : row < 760 ? 35 : 15);
    }

    // Every error of a text, each as TEXT:LINE: what, in line order; exit 2, and nothing
    // written. In a dump, line 2 is the title, 18 palette row 9 and 53 + I road row I; the
    // last line, where missing items are told, is 814.
    void buildErrors_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("piped");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("err");

        const QByteArray saved = TextOf(SavedNewRoad());
        const auto row = [](const char* name, const QByteArray& text, const char* err,
                            bool piped = false, const char* output = "out.bin") {
            QTest::newRow(name) << text << piped << QString(output) << QByteArray(err);
        };
        // 814 = 53 + 761, the last line. Row 762 is out of range there, and row 761, no longer
        // given, is told as missing on the same last line.
        row("a stretch past the last row", Replaced(saved, "road 761: 4", "road 760-762: 4"),
            "bad.txt:814: road row 762 is out of range 0-761\n"
            "bad.txt:814: road row 761 is missing\n");
        // 73 = 53 + 20. The backward stretch gives no row, so row 20 is told as missing on the
        // last line.
        row("a stretch backwards", Replaced(saved, "road 20: 3", "road 20-10: 3"),
            "bad.txt:73: road rows 20-10: the first is after the last\n"
            "bad.txt:814: road row 20 is missing\n");
        // The appended line is 815. 152 to 154 are 53 + 99 to 53 + 101.
        row("a stretch over rows given before", saved + "road 99-101: 3\n",
            "bad.txt:815: road rows 99-101 given again (first on lines 152-154)\n");
        // 301 repeated rows are one error, not 301.
        row("a stroke added to a whole dump: one error", saved + "road 100-400: 9\n",
            "bad.txt:815: road rows 100-400 given again (first on lines 153-453)\n");
        // 83 = 53 + 30. Palette row 44 lies past row 43.
        row("a stretch naming a palette row out of range",
            Replaced(saved, "road 30: 3", "road 30-30: 44"),
            "bad.txt:83: palette row 44 is out of range 0-43 (or a raw byte 0x00-0xff)\n");
        // With one line removed the text has 813 lines, and the last one is where missing rows are
        // told.
        row("a missing row", Replaced(saved, "road 300: 3", ""),
            "bad.txt:813: road row 300 is missing\n");
        // Three lines removed leave 811. The missing palette row is told before the missing road
        // rows, and rows 300 and 301 are told as one stretch.
        row("missing rows, told as stretches",
            Replaced(Replaced(Replaced(saved, "road 300: 3", ""), "road 301: 4", ""),
                     "palette 43: black black black black black", ""),
            "bad.txt:811: palette row 43 is missing\n"
            "bad.txt:811: road rows 300-301 are missing\n");
        // 58 = 53 + 5, where the dump gave road row 5.
        row("a repeated row", saved + "road 5: 0\n",
            "bad.txt:815: road row 5 given again (first on line 58)\n");
        row("a bad colour",
            Replaced(saved, "palette 9: black black black black black",
                     "palette 9: black pink black black black"),
            "bad.txt:18: \"pink\" is not a colour (black, blue, red, magenta, green, cyan, "
            "yellow or white, + for bright, or a raw byte 0x00-0xff)\n");
        row("an unterminated quote",
            Replaced(saved, "title: \"  MY ROAD  \"", "title: \"  MY ROAD"),
            "bad.txt:2: unterminated quote\n");
        row("a wrong version", Replaced(saved, "brevalt road text 1", "brevalt road text 2"),
            "bad.txt:1: version \"2\" of the road text; this reads version 1\n");
        row("not a road text", "hello\n",
            "bad.txt:1: not a road text: line 1 must be \"brevalt road text 1\"\n");
        row("an empty text", "",
            "bad.txt:1: not a road text: line 1 must be \"brevalt road text 1\"\n");
        // A road's raw bytes are neither a text nor read as a road.
        row("a road's bytes", ImageBytes(SavedNewRoad()),
            "bad.txt:1: not a road text: line 1 must be \"brevalt road text 1\"\n");
        // Removing road 300's line moves only later lines, so 2 and 18 stay and the missing row is
        // told on 813.
        row("errors all over, in line order",
            Replaced(Replaced(Replaced(saved, "road 300: 3", ""), "title: \"  MY ROAD  \"",
                              "title: \"  MY ROAD"),
                     "palette 9: black black black black black",
                     "palette 9: black pink black black black"),
            "bad.txt:2: unterminated quote\n"
            "bad.txt:18: \"pink\" is not a colour (black, blue, red, magenta, green, cyan, "
            "yellow or white, + for bright, or a raw byte 0x00-0xff)\n"
            "bad.txt:813: road row 300 is missing\n");
        row("piped in: named standard input", Replaced(saved, "road 300: 3", ""),
            "standard input:813: road row 300 is missing\n", true);
        // old.bin must keep its bytes and mode.
        row("over an existing road: it stays", Replaced(saved, "road 300: 3", ""),
            "bad.txt:813: road row 300 is missing\n", false, "old.bin");
        // With "-o -", standard output must still stay empty.
        row("to standard output: nothing written", Replaced(saved, "road 300: 3", ""),
            "bad.txt:813: road row 300 is missing\n", false, "-");
    }

    void buildErrors() {
        QFETCH(QByteArray, text);
        QFETCH(bool, piped);
        QFETCH(QString, output);
        QFETCH(QByteArray, err);
        // bad.txt is written even for a piped row, and then belongs to the unchanged folder.
        QVERIFY(PutFile(At("bad.txt"), text));
        CheckRefused({"build", piped ? "-" : "bad.txt", "-o", output}, piped ? text : QByteArray(),
                     err);
    }

    // A text may be as long as the bound, whatever the comments hold, from a file or a pipe;
    // a byte more is refused with nothing written.
    void buildReadsATextUpToTheBound_data() {
        QTest::addColumn<bool>("piped");
        QTest::addColumn<int>("extra"); // bytes past the bound
        QTest::newRow("a file as long as the bound") << false << 0;
        QTest::newRow("a pipe as long as the bound") << true << 0;
        QTest::newRow("a file a byte longer") << false << 1;
        QTest::newRow("a pipe a byte longer") << true << 1;
    }

    void buildReadsATextUpToTheBound() {
        QFETCH(bool, piped);
        QFETCH(int, extra);
        // The dump of LoadedRoad followed by a comment, so the padding changes nothing in the
        // road.
        QByteArray text = TextOf(LoadedRoad()) + "# ";
        // The x's fill everything but the final break, so the size comes to exactly the bound plus
        // `extra`.
        text += QByteArray(kMaxRoadTextSize + extra - text.size() - 1, 'x') + "\n";
        QCOMPARE(text.size(), kMaxRoadTextSize + extra);
        QVERIFY(PutFile(At("long.txt"), text));
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, {"build", piped ? "-" : "long.txt", "-o", "x.bin"},
                                        Condition::Plain, piped ? text : QByteArray());
        if (extra == 0) {
            QCOMPARE(outcome.err, QByteArray());
            QCOMPARE(outcome.exitCode, 0);
            // A text at the bound builds the road in full.
            QCOMPARE(FileBytes(At("x.bin")), ImageBytes(LoadedRoad()));
        } else {
            // A file tells its size; a pipe is read no further than a byte past the bound.
            QCOMPARE(QString::fromUtf8(outcome.err),
                     piped ? QStringLiteral("brevalt-road: standard input: more than 1048576 "
                                            "bytes, a road text is at most 1048576\n")
                           : QStringLiteral("brevalt-road: long.txt: 1048577 bytes, a road "
                                            "text is at most 1048576\n"));
            QCOMPARE(outcome.exitCode, 2);
            QVERIFY(Snapshot(dir_) == before);
        }
    }

    // ---- diff ----------------------------------------------------------------------------

    void diff_data() {
        QTest::addColumn<QByteArray>("a"); // a.bin
        QTest::addColumn<QByteArray>("b"); // b.bin
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        const QByteArray loaded = ImageBytes(LoadedRoad());
        const QStringList ab{"a.bin", "b.bin"};
        const QByteArray none;
        // LoadedRoad with one change applied, as bytes.
        const auto changed = [&](const std::function<void(RoadImage&)>& change) {
            RoadImage image = LoadedRoad();
            change(image);
            return ImageBytes(image);
        };

        QTest::newRow("equal roads: nothing, exit 0")
            << loaded << loaded << ab << none << 0 << none << none;
        // The same file on both sides.
        QTest::newRow("a road and itself")
            << loaded << loaded << QStringList{"a.bin", "a.bin"} << none << 0 << none << none;
        // Row 300 goes from 25 to 45, palette row 5 to 9. Course 291 is road row 300 less 9.
        const QByteArray oneRow = changed([](RoadImage& image) { image.RoadRow(300) = 45; });
        QTest::newRow("one road row") << loaded << oneRow << ab << none << 1
                                      << QByteArray("road row 300 (course 291): 5 -> 9\n") << none;
        QTest::newRow("one road row, the other way")
            << oneRow << loaded << ab << none << 1
            << QByteArray("road row 300 (course 291): 9 -> 5\n") << none;
        // A run of equal changes is told as one line: road rows 100 to 140 are course 91 to 131.
        QTest::newRow("a stretch of road rows, one line")
            << loaded << changed([](RoadImage& image) {
                   for (int row = 100; row <= 140; ++row)
                       image.RoadRow(row) = 45;
               })
            << ab << none << 1 << QByteArray("road rows 100-140 (course 91-131): 5 -> 9\n") << none;
        // Lines follow the dump's order (title, author, stripe, boost, length, time, palette, road
        // rows), not the order of the changes.
        QTest::newRow("one line for each change, in the order of the text")
            << loaded << changed([](RoadImage& image) {
                   // 7 is not a multiple of 5, so the new value is shown as the raw byte 0x07.
                   image.RoadRow(761) = 7;
                   image.PaletteCell(12, 3) = 73;
                   image.at(39) = 1;
                   image.SetRoadLength(120);
                   image.BoostColour() = 2;
                   // Stripe bytes 4 to 7 are the author's, so byte 6 shows as author stripe 3.
                   image.TextColour(6) = 65;
                   // Byte 20 is the author's second byte.
                   image.at(20) = 'X';
                   std::memcpy(&image.at(8), "NIGHT RUN  ", 11);
                   image.RoadRow(0) = 0;
               })
            << ab << none << 1
            << QByteArray("title: \"  MY ROAD  \" -> \"NIGHT RUN  \"\n"
                          "author: \"       ME        \" -> \" X     ME        \"\n"
                          "author stripe 3: green -> blue\n"
                          "boost: yellow -> red\n"
                          "length: 52651 -> 120\n"
                          "time: 0x09 0 0 -> 1 0 0\n"
                          "palette row 12 cell 3: black -> blue+\n"
                          "road row 0: 1 -> 0\n"
                          "road row 761: 4 -> 0x07\n")
            << none;
        // Compared as stored: 0x8a is not brought to its normal form first.
        QTest::newRow("bytes compared as stored: a palette byte off its normal form")
            << loaded << changed([](RoadImage& image) { image.PaletteCell(7, 0) = 18; }) << ab
            << none << 1 << QByteArray("palette row 7 cell 0: 0x8a -> red\n") << none;
        QTest::newRow("A piped in") << loaded << oneRow << QStringList{"-", "b.bin"} << loaded << 1
                                    << QByteArray("road row 300 (course 291): 5 -> 9\n") << none;
        // b.bin and the piped bytes are both oneRow, so they are equal.
        QTest::newRow("B piped in, equal")
            << loaded << oneRow << QStringList{"b.bin", "-"} << oneRow << 0 << none << none;
        QTest::newRow("A no road: exit 2")
            << loaded << loaded << QStringList{"short.bin", "b.bin"} << none << 2 << none
            << QByteArray("brevalt-road: short.bin: 1023 bytes, a road is exactly 1024\n");
        QTest::newRow("B no road: exit 2")
            << loaded << oneRow << QStringList{"a.bin", "/dev/zero"} << none << 2 << none
            << QByteArray("brevalt-road: /dev/zero: not a regular file\n");
        // Both inputs are told, in argument order.
        QTest::newRow("neither a road: both told")
            << loaded << loaded << QStringList{"nothing.bin", "folder"} << none << 2 << none
            << QByteArray("brevalt-road: nothing.bin: cannot be read: No such file or directory\n"
                          "brevalt-road: folder: cannot be read: Is a directory\n");
        QTest::newRow("too little piped in")
            << loaded << loaded << QStringList{"a.bin", "-"} << Pattern(1023) << 2 << none
            << QByteArray("brevalt-road: standard input: 1023 bytes, a road is exactly 1024\n");
    }

    void diff() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QVERIFY(PutFile(At("a.bin"), a));
        QVERIFY(PutFile(At("b.bin"), b));
        const auto before = Snapshot(dir_);
        // diff never writes, whatever it finds.
        const Outcome outcome = RunTool(dir_, QStringList{"diff"} + args, Condition::Plain, input);
        QVERIFY2(outcome.finished && !outcome.crashed, qPrintable(Describe(outcome)));
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY(Snapshot(dir_) == before);
    }

    // Hostile roads against each other: the lines are the text layer's, exit 1 exactly when
    // the bytes differ.
    void diffOfHostileRoads() {
        const QList<QByteArray> roads = HostileRoads();
        // Each even-indexed road is paired with the one three further on, wrapping round. With ten
        // roads: 0–3, 2–5, 4–7, 6–9 and 8–1.
        for (int i = 0; i < roads.size(); i += 2) {
            const QByteArray& a = roads[i];
            const QByteArray& b = roads[(i + 3) % roads.size()];
            QVERIFY(PutFile(At("a.bin"), a));
            // The second road comes from standard input.
            const Outcome outcome = RunTool(dir_, {"diff", "a.bin", "-"}, Condition::Plain, b);
            QCOMPARE(outcome.err, QByteArray());
            QByteArray expected;
            // The expected lines come from the text layer's DiffLines.
            for (const std::string& line : DiffLines(ImageOf(a), ImageOf(b)))
                expected += QByteArray::fromStdString(line) + "\n";
            QCOMPARE(outcome.out, expected);
            QCOMPARE(outcome.exitCode, a == b ? 0 : 1);
        }
    }

    // ---- git -----------------------------------------------------------------------------

    // The recipe that makes git show roads as text, run in a fresh repository.
    void gitShowsARoadRowChangeAsOneLine_data() {
        QTest::addColumn<QString>("recipe"); // run by bash in the repository
        // The README's recipe, with brevalt-road found through the PATH.
        QTest::newRow("as the README writes it, brevalt-road on the PATH") << ReadmeGitRecipe();
        // The single quotes keep the tool's path one word when git runs the command. "--" makes
        // "-night.bin" a file.
        QTest::newRow("the built tool by its path")
            << QStringLiteral("echo '*.bin diff=road' >> .gitattributes\n"
                              "git config diff.road.textconv \"'%1' dump --\"\n")
                   .arg(kTool);
    }

    void gitShowsARoadRowChangeAsOneLine() {
        QFETCH(QString, recipe);
        if (QStandardPaths::findExecutable("git").isEmpty())
            QSKIP("git is not installed (scripts/install-deps installs it)");
        QVERIFY2(!recipe.isEmpty(), "the README has no recipe for git");
        // The repository lies in the scratch folder, which is also HOME.
        GitRepository repo(At("repo"), dir_);
        QVERIFY(repo.Start(recipe));
        RoadImage road = LoadedRoad();
        // A name beginning with a dash.
        QVERIFY(PutFile(repo.At("-night.bin"), ImageBytes(road)));
        QVERIFY(repo.Git({"add", "--", "-night.bin", ".gitattributes"}));
        QVERIFY(repo.Git({"commit", "-q", "-m", "A road"}));

        // A road named like an option is a road too.
        road.RoadRow(300) = 45;
        QVERIFY(PutFile(repo.At("-night.bin"), ImageBytes(road)));
        // The work tree against the index.
        const std::optional<QByteArray> diff = repo.Git({"diff"});
        QVERIFY(diff);
        // The road must not be shown as a binary file.
        QVERIFY2(!diff->contains("Binary files"), diff->constData());
        // Exactly one line removed and one added.
        QCOMPARE(ChangedLines(*diff, '-'), QList<QByteArray>{"-road 300: 5"});
        QCOMPARE(ChangedLines(*diff, '+'), QList<QByteArray>{"+road 300: 9"});

        QVERIFY(repo.Git({"commit", "-q", "-a", "-m", "Row 300"}));
        const std::optional<QByteArray> log = repo.Git({"log", "-p"});
        QVERIFY(log);
        QVERIFY2(!log->contains("Binary files"), log->constData());
        // The change, and the first commit's road as text.
        QVERIFY2(log->contains("\n-road 300: 5\n+road 300: 9\n"), log->constData());
        QVERIFY2(log->contains("\n+brevalt road text 1\n+title: \"  MY ROAD  \"\n"),
                 log->constData());
    }

    // The README's recipe in a fresh repository: two branches from one road, merged; or two
    // branches that both add the road (git's add/add), merged as changes of the new road.
    void gitMergesRoadsByMeaning_data() {
        QTest::addColumn<bool>("addedOnBoth");
        QTest::addColumn<int>("theirRow"); // the branch merged in changes it to palette row 9
        QTest::addColumn<bool>("conflict");
        QTest::addColumn<QByteArray>("listing"); // what git's output must hold
        // Ours paints 60 (palette row 12) and the merged branch 45 (palette row 9).
        const QByteArray conflict =
            "night.bin: road row 120 (course 111): base 3, ours 12, theirs 9\n";
        QTest::newRow("different rows: clean, both changes kept")
            << false << 200 << false << QByteArray("Merge made by");
        QTest::newRow("the same row: a conflict, the road and the row named")
            << false << 120 << true << conflict;
        QTest::newRow("added on both sides, different rows: clean, as changes of the new road")
            << true << 200 << false << QByteArray("Merge made by");
        QTest::newRow("added on both sides, the same row: a conflict against the new road")
            << true << 120 << true << conflict;
    }

    void gitMergesRoadsByMeaning() {
        QFETCH(bool, addedOnBoth);
        QFETCH(int, theirRow);
        QFETCH(bool, conflict);
        QFETCH(QByteArray, listing);
        if (QStandardPaths::findExecutable("git").isEmpty())
            QSKIP("git is not installed (scripts/install-deps installs it)");
        const QString recipe = ReadmeGitRecipe();
        QVERIFY2(!recipe.isEmpty(), "the README has no recipe for git");
        GitRepository repo(At("repo"), dir_);
        QVERIFY(repo.Start(recipe));
        const RoadImage base = SavedNewRoad();
        const RoadImage theirs = WithRows(base, theirRow, theirRow, 45);
        const RoadImage ours = WithRows(base, 120, 120, 60);
        using Files = std::map<QString, QByteArray>;
        // With addedOnBoth, the base commit holds only .gitattributes, so each branch adds
        // night.bin.
        QVERIFY(repo.Branch(addedOnBoth ? Files{} : Files{{"night.bin", ImageBytes(base)}},
                            {{"night.bin", ImageBytes(theirs)}},
                            {{"night.bin", ImageBytes(ours)}}));

        // --no-edit, so no editor is opened for the merge commit.
        const Outcome merge = repo.Run("git", {"merge", "--no-edit", "fast"});
        const QByteArray said = merge.out + merge.err;
        QVERIFY2(said.contains(listing), said.constData());
        // git exits with other than 0 exactly on a conflict.
        QCOMPARE(merge.exitCode != 0, conflict);
        QCOMPARE(said.contains("CONFLICT (") && said.contains("Merge conflict in night.bin"),
                 conflict);
        // A conflict keeps ours' 60 at row 120. A clean merge adds theirs' 45 at theirRow.
        RoadImage expected = ours;
        if (!conflict)
            expected.RoadRow(theirRow) = 45;
        const QByteArray merged = FileBytes(repo.At("night.bin"));
        QCOMPARE(merged.size(), kImageSize);
        COMPARE_IMAGES(ImageOf(merged), expected);
    }

    // Several roads merged at once, two of them in conflict and a stray .bin file that is no
    // road: every line the driver tells begins with the path of the road it is about, a path
    // with a space and a folder in it as git gives it.
    void gitMergeOfSeveralRoadsNamesEachLine() {
        if (QStandardPaths::findExecutable("git").isEmpty())
            QSKIP("git is not installed (scripts/install-deps installs it)");
        GitRepository repo(At("repo"), dir_);
        QVERIFY(repo.Start(ReadmeGitRecipe()));
        const RoadImage base = SavedNewRoad();
        // Red against cyan: the boost conflicts.
        RoadImage boosted = base;
        boosted.BoostColour() = Red;
        RoadImage cyan = base;
        cyan.BoostColour() = Cyan;
        // clean.bin changes 200 and 300 on different sides and merges. stray.bin's three sides are
        // 1000, 999 and 998 bytes, all no road.
        QVERIFY(repo.Branch({{"night.bin", ImageBytes(base)},
                             {"roads/day run.bin", ImageBytes(base)},
                             {"clean.bin", ImageBytes(base)},
                             {"stray.bin", Pattern(1000)}},
                            {{"night.bin", ImageBytes(WithRows(base, 400, 400, 45))},
                             {"roads/day run.bin", ImageBytes(cyan)},
                             {"clean.bin", ImageBytes(WithRows(base, 200, 200, 45))},
                             {"stray.bin", Pattern(999)}},
                            {{"night.bin", ImageBytes(WithRows(base, 400, 400, 60))},
                             {"roads/day run.bin", ImageBytes(boosted)},
                             {"clean.bin", ImageBytes(WithRows(base, 300, 300, 60))},
                             {"stray.bin", Pattern(998)}}));

        const Outcome merge = repo.Run("git", {"merge", "--no-edit", "fast"});
        // Conflicts in three paths give 1.
        QCOMPARE(merge.exitCode, 1);
        // git's own lines go to standard output; the driver's, and only they, to standard error.
        // git's temporary files, .merge_file_ and six random characters, as N.
        QStringList driverLines = OutputLines(merge.err).replaceInStrings(
            QRegularExpression("\\.merge_file_\\w{6}"), ".merge_file_N");
        // Sorted, so the order in which git runs the driver over the paths does not matter.
        driverLines.sort();
        QCOMPARE(
            driverLines,
            (QStringList{"night.bin: road row 400 (course 391): base 3, ours 12, theirs 9",
                         "roads/day run.bin: boost: base yellow, ours red, theirs cyan",
                         "stray.bin: brevalt-road: base (.merge_file_N): 1000 bytes, a road is "
                         "exactly 1024",
                         "stray.bin: brevalt-road: ours (.merge_file_N): 998 bytes, a road is "
                         "exactly 1024",
                         "stray.bin: brevalt-road: theirs (.merge_file_N): 999 bytes, a road "
                         "is exactly 1024"}));
        // git names each conflicted path on standard output.
        for (const char* conflicted : {"night.bin", "roads/day run.bin", "stray.bin"})
            QVERIFY2(merge.out.contains(QByteArray("Merge conflict in ") + conflicted),
                     merge.out.constData());
        // clean.bin must hold both sides' rows.
        COMPARE_IMAGES(ImageOf(FileBytes(repo.At("clean.bin"))),
                       WithRows(WithRows(base, 200, 200, 45), 300, 300, 60));
    }

    // A history with a stray .bin file that is no road: through the README's recipe,
    // `git log -p` reads on to the first commit, the stray file one line of text, and `git
    // show` of it ends well too.
    void gitLogReadsPastAStrayFile() {
        if (QStandardPaths::findExecutable("git").isEmpty())
            QSKIP("git is not installed (scripts/install-deps installs it)");
        GitRepository repo(At("repo"), dir_);
        QVERIFY(repo.Start(ReadmeGitRecipe()));
        QVERIFY(repo.Commit({{"night.bin", ImageBytes(SavedNewRoad())}}, "A road"));
        // notes.bin grows from 1000 to 2000 bytes in the next commit.
        QVERIFY(repo.Commit({{"notes.bin", Pattern(1000)}}, "A stray file"));
        QVERIFY(repo.Commit({{"night.bin", ImageBytes(WithRows(SavedNewRoad(), 300, 300, 45))},
                             {"notes.bin", Pattern(1024 + 976)}},
                            "Row 300"));

        const Outcome log = repo.Run("git", {"log", "-p"});
        QVERIFY2(log.exitCode == 0, log.err.constData());
        QCOMPARE(log.err, QByteArray());
        // Each of notes.bin's states is one line of text.
        QVERIFY2(log.out.contains("\n+not a road: 1000 bytes, a road is exactly 1024\n"),
                 log.out.constData());
        QVERIFY2(log.out.contains("\n-not a road: 1000 bytes, a road is exactly 1024\n"
                                  "+not a road: 2000 bytes, a road is exactly 1024\n"),
                 log.out.constData());
        QVERIFY(log.out.contains("\n-road 300: 3\n+road 300: 9\n"));
        // The first commit, at the end of the log: the road's whole text.
        QVERIFY(log.out.contains("    A road\n"));
        // The oldest commit comes last, and with it the first road's whole text, ending with road
        // row 761.
        QVERIFY(log.out.trimmed().endsWith("+road 761: 4"));
        // HEAD~1 is the commit that added the stray file.
        const Outcome show = repo.Run("git", {"show", "HEAD~1"});
        QCOMPARE(show.exitCode, 0);
        QVERIFY(show.out.contains("+not a road: 1000 bytes, a road is exactly 1024\n"));
    }

    // `git mergetool` through the README's recipe, with an editor that is a small script: the
    // merge's text opened in $VISUAL, else $EDITOR, the road built from it when the editor
    // closes and added; nothing of the round left behind, neither the text nor git's
    // *_BASE_*, *_LOCAL_*, *_REMOTE_* files or a .orig. A text left unsettled fails the merge
    // and leaves the road as the merge left it, still in conflict.
    void gitMergetoolSettlesAConflictInTheEditor_data() {
        QTest::addColumn<bool>("addedOnBoth");
        QTest::addColumn<QString>("visual"); // "": not set
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<int>("row120"); // in night.bin afterwards

        // Deletes from ours' marker through the separator, then theirs' closing marker, leaving
        // theirs' line.
        const QString keepTheirs = "sed -i -e '/^<<<<<<< ours$/,/^=======$/d' "
                                   "-e '/^>>>>>>> theirs$/d' \"$1\"";
        // Deletes from the separator through theirs' closing marker, then ours' opening marker,
        // leaving ours' line.
        const QString keepOurs = "sed -i -e '/^=======$/,/^>>>>>>> theirs$/d' "
                                 "-e '/^<<<<<<< ours$/d' \"$1\"";
        // Keeping theirs gives 45 at row 120.
        QTest::newRow("$EDITOR keeps theirs") << false << "" << keepTheirs << true << 45;
        // VISUAL keeps ours, and EDITOR would fail with 3, so a settled merge shows VISUAL was the
        // one run.
        QTest::newRow("$VISUAL first: it keeps ours")
            << false << keepOurs << "exit 3" << true << 60;
        QTest::newRow("added on both sides: the new road stands for the base")
            << true << "" << keepTheirs << true << 45;
        // "true" leaves the markers in, so no road is built and ours' 60 stays.
        QTest::newRow("the markers left: the merge fails, the road stays the merge")
            << false << ""
            << "true" << false << 60;
        QTest::newRow("the editor fails: nothing built") << false << ""
                                                         << "exit 1" << false << 60;
    }

    void gitMergetoolSettlesAConflictInTheEditor() {
        QFETCH(bool, addedOnBoth);
        QFETCH(QString, visual);
        QFETCH(QString, editor);
        QFETCH(bool, settled);
        QFETCH(int, row120);
        if (QStandardPaths::findExecutable("git").isEmpty())
            QSKIP("git is not installed (scripts/install-deps installs it)");
        // The mergetool's recipe, run after the driver's recipe in one bash.
        const QString mergetool = ReadmeRecipe("mergetool.road.cmd");
        QVERIFY2(!mergetool.isEmpty(), "the README has no recipe for git mergetool");
        GitRepository repo(At("repo"), dir_);
        QVERIFY(repo.Start(ReadmeGitRecipe() + mergetool));
        // Each editor is a /bin/sh script in the scratch folder, outside the work tree, and
        // executable. An empty body gives nullopt, which removes the variable.
        const auto script = [&](const char* name, const QString& body) -> std::optional<QString> {
            if (body.isEmpty())
                return std::nullopt;
            const QString path = At(name);
            PutFile(path, ("#!/bin/sh\n" + body + "\n").toUtf8());
            ::chmod(QFile::encodeName(path).constData(), 0755);
            return path;
        };
        repo.SetVariable("VISUAL", script("visual", visual));
        repo.SetVariable("EDITOR", script("editor", editor));
        const RoadImage base = SavedNewRoad();
        using Files = std::map<QString, QByteArray>;
        QVERIFY(repo.Branch(addedOnBoth ? Files{} : Files{{"night.bin", ImageBytes(base)}},
                            {{"night.bin", ImageBytes(WithRows(base, 120, 120, 45))}},
                            {{"night.bin", ImageBytes(WithRows(base, 120, 120, 60))}}));
        // The merge must conflict first, so mergetool has something to settle.
        QCOMPARE(repo.Run("git", {"merge", "--no-edit", "fast"}).exitCode, 1);
        // The work tree after the failed merge and before mergetool.
        auto before = Snapshot(repo.At("."));

        const Outcome tool = repo.Run("git", {"mergetool"});
        QVERIFY2(tool.finished, qPrintable(Describe(tool)));
        // mergetool exits 0 exactly when the text was settled.
        QCOMPARE(tool.exitCode == 0, settled);
        QVERIFY2(tool.err.contains("night.bin: road row 120 (course 111): base 3, ours 12, "
                                   "theirs 9\n"),
                 tool.err.constData());
        // Row 120 afterwards: theirs' or ours' as settled, or the merge's ours when not.
        COMPARE_IMAGES(ImageOf(FileBytes(repo.At("night.bin"))),
                       WithRows(base, 120, 120, static_cast<Byte>(row120)));
        const std::optional<QByteArray> unmerged = repo.Git({"ls-files", "-u"});
        QVERIFY(unmerged);
        // No unmerged entry is left exactly when settled.
        QCOMPARE(unmerged->isEmpty(), settled);
        // Nothing new in the work tree but the road itself and git's own bookkeeping.
        auto after = Snapshot(repo.At("."));
        // night.bin and .git/ are set aside. Only a name not there before counts, so a left text
        // or a *_BASE_* file fails.
        for (auto* entries : {&after, &before})
            std::erase_if(*entries, [](const auto& entry) {
                return entry.first == "night.bin" || entry.first.startsWith(".git/");
            });
        QStringList left;
        for (const auto& [name, entry] : after)
            if (!before.count(name))
                left << name;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }

    // Which side is ours, and what reaches the driver: -X theirs is git's own text merge's
    // and never the driver's, so a road's conflict stays one; during a rebase ours is the
    // branch rebased onto; `git checkout -m` runs the driver again and puts the merge back.
    void gitSidesAndReruns_data() {
        QTest::addColumn<QStringList>("commands"); // git's arguments, one command a line
        QTest::addColumn<QByteArray>("listing");   // what the last command's lines must hold
        QTest::addColumn<int>("row120");           // in night.bin afterwards
        const QByteArray merged =
            "night.bin: road row 120 (course 111): base 3, ours 12, theirs 9\n";
        // -X theirs still ends in a conflict, and ours' 60 is kept.
        QTest::newRow("merge -X theirs: still a conflict, ours kept")
            << QStringList{"merge -X theirs --no-edit fast"} << merged << 60;
        // Rebasing fast onto main: ours is main's 60 (palette row 12), theirs the replayed
        // commit's 45 (palette row 9).
        QTest::newRow("rebase: ours is the branch rebased onto")
            << QStringList{"checkout -q fast", "rebase main"}
            << QByteArray("night.bin: road row 120 (course 111): base 3, ours 12, theirs 9\n")
            << 60;
        // After checkout --theirs, "checkout -m" runs the driver again and puts ours' 60 back.
        QTest::newRow("checkout -m: the merge again, over what was made of the road")
            << QStringList{"merge --no-edit fast", "checkout --theirs night.bin",
                           "checkout -m night.bin"}
            << merged << 60;
    }

    void gitSidesAndReruns() {
        QFETCH(QStringList, commands);
        QFETCH(QByteArray, listing);
        QFETCH(int, row120);
        if (QStandardPaths::findExecutable("git").isEmpty())
            QSKIP("git is not installed (scripts/install-deps installs it)");
        GitRepository repo(At("repo"), dir_);
        QVERIFY(repo.Start(ReadmeGitRecipe()));
        // Run in the repository before any commit, so the first branch is named main whatever
        // git's default is, and "rebase main" has a name.
        QVERIFY(repo.Git({"checkout", "-q", "-b", "main"}));
        const RoadImage base = SavedNewRoad();
        QVERIFY(repo.Branch({{"night.bin", ImageBytes(base)}},
                            {{"night.bin", ImageBytes(WithRows(base, 120, 120, 45))}},
                            {{"night.bin", ImageBytes(WithRows(base, 120, 120, 60))}}));
        Outcome last;
        // Commands are split at spaces without quoting. Only the last command's outcome is kept.
        for (const QString& command : commands)
            last = repo.Run("git", command.split(' '));
        QVERIFY2(last.err.contains(listing), qPrintable(Describe(last)));
        COMPARE_IMAGES(ImageOf(FileBytes(repo.At("night.bin"))),
                       WithRows(base, 120, 120, static_cast<Byte>(row120)));
        const std::optional<QByteArray> unmerged = repo.Git({"ls-files", "-u", "night.bin"});
        // night.bin is still unmerged in every row.
        QVERIFY(unmerged && !unmerged->isEmpty());
    }

    // ---- the README ----------------------------------------------------------------------

    // Every example in the README's console blocks, run as written, one command after another
    // in one bash, in the folder and the repositories it describes: each prints exactly the
    // lines the README shows, standard output and standard error in their own order each. Only
    // what this machine cannot make is passed over: a file of mode 000 for root, or the full
    // and the read-only file system for a user who may not mount one.
    void readmeExamplesRunAsWritten() {
        if (QStandardPaths::findExecutable("git").isEmpty())
            QSKIP("git is not installed (scripts/install-deps installs it)");
        const QList<Example> examples = ReadmeExamples();
        // At least 20 blocks, as a check that the real README was read.
        QVERIFY2(examples.size() >= 20, "the README has too few examples to be the README");

        GitRepository roads(At("readme"), dir_);
        // ":" does nothing, so this repository has no recipe set.
        QVERIFY(roads.Start(":"));
        // start.bin's history, for `git show HEAD~1:start.bin`: road row 300 painted with 9.
        QVERIFY(PutFile(roads.At("start.bin"), ImageBytes(SavedNewRoad())));
        QVERIFY(roads.Git({"add", "start.bin"}));
        QVERIFY(roads.Git({"commit", "-q", "-m", "The new road"}));
        QVERIFY(PutFile(roads.At("start.bin"), ImageBytes(WithRows(SavedNewRoad(), 300, 300, 45))));
        QVERIFY(roads.Git({"commit", "-q", "-a", "-m", "Road row 300"}));
        // This writes start.bin again as the new road, so the work tree differs from HEAD, whose
        // start.bin has row 300 painted.
        QVERIFY(MakeReadmeRoads(roads.At(".")));
        // Gives locked.bin 0644 back however the function ends. Declared before the file systems,
        // it runs after they are unmounted.
        const auto unlock = qScopeGuard(
            [&] { ::chmod(QFile::encodeName(roads.At("locked.bin")).constData(), 0644); });
        // Both are made only under root.
        const SmallFileSystem small(roads.At("small"), false);
        const SmallFileSystem readOnly(roads.At("ro"), true);
        QMap<QString, QString> notRunHere;
        // Keys are the exact command texts of the README. Root reads a file of mode 000, so that
        // example's refusal cannot happen.
        if (::geteuid() == 0)
            notRunHere["brevalt-road info locked.bin"] = "root reads a file of mode 000";
        if (!small.mounted())
            notRunHere["brevalt-road finish odd.bin -o small/start.bin"] = small.whyNot();
        if (!readOnly.mounted())
            notRunHere["brevalt-road new ro/start.bin"] = readOnly.whyNot();

        // night.bin as a save of the new road writes it, changed in the work tree.
        GitRepository diff(At("readme-diff"), dir_);
        // The recipe sets the road diff up in this repository, and night.bin is then changed in
        // the work tree without a commit.
        QVERIFY(diff.Start(ReadmeGitRecipe()));
        QVERIFY(PutFile(diff.At("night.bin"), ImageBytes(SavedNewRoad())));
        QVERIFY(diff.Git({"add", "night.bin", ".gitattributes"}));
        QVERIFY(diff.Git({"commit", "-q", "-m", "A road"}));
        QVERIFY(PutFile(diff.At("night.bin"), ImageBytes(WithRows(SavedNewRoad(), 300, 300, 45))));

        // night.bin painted at road row 120 with 9 on the branch fast, with 12 on ours.
        GitRepository merge(At("readme-merge"), dir_);
        // The same history Branch would make, but no merge: the README's own commands merge.
        QVERIFY(merge.Start(ReadmeGitRecipe()));
        QVERIFY(PutFile(merge.At("night.bin"), ImageBytes(SavedNewRoad())));
        QVERIFY(merge.Git({"add", "night.bin", ".gitattributes"}));
        QVERIFY(merge.Git({"commit", "-q", "-m", "A road"}));
        QVERIFY(merge.Git({"checkout", "-q", "-b", "fast"}));
        QVERIFY(PutFile(merge.At("night.bin"), ImageBytes(WithRows(SavedNewRoad(), 120, 120, 45))));
        QVERIFY(merge.Git({"commit", "-q", "-a", "-m", "Theirs"}));
        QVERIFY(merge.Git({"checkout", "-q", "-"}));
        QVERIFY(PutFile(merge.At("night.bin"), ImageBytes(WithRows(SavedNewRoad(), 120, 120, 60))));
        QVERIFY(merge.Git({"commit", "-q", "-a", "-m", "Ours"}));

        // std::map orders its keys by the enum: Roads, then GitDiff, then GitMerge, each in its
        // own repository and bash.
        const std::map<ExampleSession, const GitRepository*> sessions = {
            {ExampleSession::Roads, &roads},
            {ExampleSession::GitDiff, &diff},
            {ExampleSession::GitMerge, &merge}};
        int run = 0;
        for (const auto& [session, place] : sessions) {
            QList<ExampleCommand> commands;
            // A place's examples run in README order in one session, so a file one example makes
            // is there for the next.
            for (const Example& example : examples) {
                if (SessionOf(example) != session)
                    continue;
                for (const ExampleCommand& command : example) {
                    // A skipped command is left out entirely, so the next command's "echo $?" sees
                    // the command before it.
                    if (notRunHere.contains(command.command))
                        qInfo("not run here, %s: $ %s", qPrintable(notRunHere[command.command]),
                              qPrintable(command.command));
                    else
                        commands.append(command);
                }
            }
            QStringList typed;
            for (const ExampleCommand& command : commands)
                typed << command.command;
            // One pair per command, in the order of `commands`.
            const auto printed = place->RunSession(typed);
            for (qsizetype i = 0; i < commands.size(); ++i) {
                const QStringList out = OutputLines(printed[i].first);
                const QStringList err = OutputLines(printed[i].second);
                // The README's lines must be the two streams' lines interleaved, each in its own
                // order.
                QVERIFY2(IsInterleaving(commands[i].output, out, err),
                         qPrintable(QStringLiteral("$ %1\nREADME:\n%2\nstandard output:\n%3\n"
                                                   "standard error:\n%4")
                                        .arg(commands[i].command, commands[i].output.join('\n'),
                                             out.join('\n'), err.join('\n'))));
                ++run;
            }
        }
        // At least 60 commands must have run.
        QVERIFY(run >= 60);
    }

    // ---- help and version ----------------------------------------------------------------

    void helpAndVersion_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("start");
        const QByteArray usage("Usage:\n");
        // The version expected is fixed at build time.
        const QByteArray version("brevalt-road " BREVALT_EXPECTED_VERSION "\n");
        QTest::newRow("--help") << QStringList{"--help"} << usage;
        QTest::newRow("-h") << QStringList{"-h"} << usage;
        // -h after a command and a file still prints help, and road.bin is not read.
        QTest::newRow("-h after a command") << QStringList{"render", "road.bin", "-h"} << usage;
        // Help wins over an unknown option.
        QTest::newRow("--help after an unknown option")
            << QStringList{"info", "--frob", "--help"} << usage;
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("-v") << QStringList{"-v"} << version;
        QTest::newRow("-v after a command and a file")
            << QStringList{"finish", "road.bin", "-v"} << version;
    }

    // Neither reads nor writes anything, whatever else is given.
    void helpAndVersion() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, start);
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args);
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.err, QByteArray());
        QVERIFY2(outcome.out.startsWith(start), outcome.out.constData());
        // Nothing read is changed, and nothing is written.
        QVERIFY(Snapshot(dir_) == before);
        if (start.startsWith("Usage")) {
            // Each command's synopsis must appear in the usage text.
            for (const char* command :
                 {"new OUT", "info [--json] FILE", "check [--json] FILE...", "finish FILE [-o OUT]",
                  "render FILE -o OUT.png", "dump [--textconv] FILE [-o OUT]", "build TEXT -o OUT",
                  "diff [--json] A B", "merge BASE OURS THEIRS [-o OUT] [--prefer ours|theirs]",
                  "[--text] [--name PATH]"})
                QVERIFY2(outcome.out.contains(command), command);
        } else {
            // The version is exactly one line.
            QCOMPARE(outcome.out, start);
        }
    }

    // ---- standard input and output -------------------------------------------------------

    // "-" through real pipes: the road comes from the tool's standard input, the output goes
    // to its standard output, and no file is created or changed.
    void standardStreams_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");

        const QByteArray loaded = ImageBytes(LoadedRoad());
        const QByteArray finished = ImageBytes(LoadedRoadSaved());
        const QByteArray none;
        // new writes the saved new road to standard output.
        QTest::newRow("new -") << QStringList{"new", "-"} << none << 0
                               << ImageBytes(SavedNewRoad());
        // finish of standard input without -o writes to standard output.
        QTest::newRow("finish -, in place: back out")
            << QStringList{"finish", "-"} << loaded << 0 << finished;
        QTest::newRow("finish - -o -")
            << QStringList{"finish", "-", "-o", "-"} << loaded << 0 << finished;
        // "--output=-" also means standard output.
        QTest::newRow("finish FILE --output=-")
            << QStringList{"finish", "road.bin", "--output=-"} << none << 0 << finished;
        QTest::newRow("info -") << QStringList{"info", "-"} << loaded << 0
                                << QByteArray("title:            \"MY ROAD\"\n"
                                              "author:           \"ME\"\n"
                                              "text colours:     0 6 4 5 2 6 4 5\n"
                                              "boost colour:     6\n"
                                              "time:             9 0 0\n"
                                              "road length:      52651\n"
                                              "finish row:       501\n"
                                              "finish rows:      none\n"
                                              "last painted row: 500\n");
        // A saved road: length 491, finish row 501 (the first finish row), and last painted row
        // 759, the last row info scans.
        QTest::newRow("info --json - of a saved road")
            << QStringList{"info", "--json", "-"} << finished << 0
            << QByteArray("{\"author\":\"ME\",\"boost_colour\":6,\"finish_row\":501,"
                          "\"last_painted_row\":759,\"road_length\":491,\"text_colours\":[0,6,"
                          "4,5,2,6,4,5],\"time\":[9,0,0],\"title\":\"MY ROAD\"}\n");
    }

    void standardStreams() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.exitCode, exitCode);
        // No file is created or changed by any of these runs.
        QVERIFY(Snapshot(dir_) == before);
    }

    // The picture on standard output is the one written to a file, from a file or a pipe.
    void renderToStandardOutput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("from a file")
            << QStringList{"render", "road.bin", "-o", "-", "--scale=2"} << QByteArray();
        QTest::newRow("from a pipe") << QStringList{"render", "-", "--scale", "2", "--output", "-"}
                                     << ImageBytes(LoadedRoad());
    }

    void renderToStandardOutput() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        // The reference picture is written to ref.png first, at scale 2.
        QCOMPARE(RunTool(dir_, {"render", "road.bin", "-o", "ref.png", "--scale", "2"}).exitCode,
                 0);
        const QByteArray reference = FileBytes(At("ref.png"));
        // 10 × 1524 is 5 × 2 by 762 × 2.
        QCOMPARE(QImage::fromData(reference, "PNG").size(), QSize(10, 1524));

        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
        // The same bytes, whether the picture went to a file or to standard output.
        QVERIFY(outcome.out == reference);
    }

    // A pipe given by name is read as standard input is, and neither is read further than a
    // byte past what the command takes: an endless stream stops the tool at once.
    void pipesByNameAndEndlessStreams_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        // clean.bin is the saved new road and road.bin the loaded road.
        QByteArray differences;
        for (const std::string& line : DiffLines(SavedNewRoad(), LoadedRoad()))
            differences += QByteArray::fromStdString(line) + "\n";
        const QByteArray none;
        // The script's own status is the tool's; it prints "written" when OUT appeared.
        const auto writing = [](const QString& run, const char* out) {
            // The script keeps the tool's status, prints "written" when OUT exists, and exits with
            // that status. These rows expect empty output, so OUT must never appear.
            return run + QStringLiteral("; status=$?; [ -e %1 ] && echo written; exit $status")
                             .arg(QLatin1String(out));
        };

        QTest::newRow("a road from a pipe by name")
            << "\"$TOOL\" info --json <(cat road.bin)" << 0
            << QByteArray("{\"author\":\"ME\",\"boost_colour\":6,\"finish_row\":501,"
                          "\"last_painted_row\":500,\"road_length\":52651,\"text_colours\":[0,"
                          "6,4,5,2,6,4,5],\"time\":[9,0,0],\"title\":\"MY ROAD\"}\n")
            << none;
        // Two pipes by name, as git gives both sides of a diff.
        QTest::newRow("diff of two pipes by name, as git show gives roads")
            << "\"$TOOL\" diff <(cat clean.bin) <(cat road.bin)" << 1 << differences << none;
        // link.bin has road.bin's bytes, so the two are equal.
        QTest::newRow("diff of a pipe by name and standard input, equal")
            << "cat road.bin | \"$TOOL\" diff <(cat link.bin) -" << 0 << none << none;
        // The road built from the piped text must be road.bin byte for byte.
        QTest::newRow("a text from a pipe by name")
            << "\"$TOOL\" build <(cat road.txt) -o x.bin && cmp x.bin road.bin && echo same" << 0
            << QByteArray("same\n") << none;
        // The name told is bash's pipe, written /dev/fd/N.
        QTest::newRow("an empty pipe by name")
            << "\"$TOOL\" info <(true)" << 2 << none
            << QByteArray("brevalt-road: /dev/fd/N: 0 bytes, a road is exactly 1024\n");
        // An endless stream is told as more than a road, not read on for ever.
        QTest::newRow("an endless pipe by name, as a road")
            << "\"$TOOL\" info <(yes)" << 2 << none
            << QByteArray("brevalt-road: /dev/fd/N: more than 1024 bytes, a road is exactly "
                          "1024\n");
        // As a text, the bound is 1048576 bytes and one byte past it ends the read.
        QTest::newRow("an endless pipe by name, as a text")
            << writing("\"$TOOL\" build <(yes) -o y.bin", "y.bin") << 2 << none
            << QByteArray("brevalt-road: /dev/fd/N: more than 1048576 bytes, a road text is at "
                          "most 1048576\n");
        QTest::newRow("yes | build - -o y.bin")
            << writing("yes | \"$TOOL\" build - -o y.bin", "y.bin") << 2 << none
            << QByteArray("brevalt-road: standard input: more than 1048576 bytes, a road text is "
                          "at most 1048576\n");
        // By name /dev/zero is refused as a device. As standard input it is read, and cut off a
        // byte past a road.
        QTest::newRow("info - </dev/zero")
            << "\"$TOOL\" info - </dev/zero" << 2 << none
            << QByteArray("brevalt-road: standard input: more than 1024 bytes, a road is exactly "
                          "1024\n");
        QTest::newRow("finish - </dev/zero -o x.bin")
            << writing("\"$TOOL\" finish - -o x.bin </dev/zero", "x.bin") << 2 << none
            << QByteArray("brevalt-road: standard input: more than 1024 bytes, a road is exactly "
                          "1024\n");
    }

    void pipesByNameAndEndlessStreams() {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // The script runs in its own process group.
        const Outcome outcome = RunScript(dir_, script);
        QVERIFY2(outcome.finished && !outcome.crashed, qPrintable(Describe(outcome)));
        QCOMPARE(outcome.err, err);
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.exitCode, exitCode);
    }

    // A FIFO given by name is read as cat reads it: the tool waits for its writer, which here
    // opens it only after the tool has started, 50 ms and 150 ms later, twenty times over;
    // every run reads what the writer wrote, and a writer that goes on is cut off rather than
    // left waiting for ever. What each run printed, and its exit status, must be the same.
    void aNamedPipeIsReadAsCatReadsIt_data() {
        QTest::addColumn<QString>("writers"); // started in the background before the command
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("out"); // of one run, its exit status after it
        QTest::addColumn<QByteArray>("err");

        // The writer opens the FIFO only after the tool has started, and the tool's open for
        // reading waits for it.
        QTest::newRow("a road, for info")
            << "cat road.bin > pipe"
            << "\"$TOOL\" info --json pipe"
            << QByteArray("{\"author\":\"ME\",\"boost_colour\":6,\"finish_row\":501,"
                          "\"last_painted_row\":500,\"road_length\":52651,\"text_colours\":[0,"
                          "6,4,5,2,6,4,5],\"time\":[9,0,0],\"title\":\"MY ROAD\"}\nexit 0\n")
            << QByteArray();
        QTest::newRow("a byte short")
            << "cat short.bin > pipe"
            << "\"$TOOL\" check pipe" << QByteArray("exit 2\n")
            << QByteArray("brevalt-road: pipe: 1023 bytes, a road is exactly 1024\n");
        // Once the tool closes the FIFO, yes's next write fails with SIGPIPE, which ends it, so
        // the writer's wait returns.
        QTest::newRow("a writer that goes on, cut off")
            << "yes > pipe"
            << "\"$TOOL\" info pipe" << QByteArray("exit 2\n")
            << QByteArray("brevalt-road: pipe: more than 1024 bytes, a road is exactly 1024\n");
        // x.bin is removed each round, so the next run creates it anew.
        QTest::newRow("a text for build")
            << "cat road.txt > pipe"
            << "\"$TOOL\" build pipe -o x.bin && cmp x.bin road.bin && rm x.bin && echo same"
            << QByteArray("same\nexit 0\n") << QByteArray();
        // third's writer starts first and the others after 20 ms. The base is clean.bin, while
        // ours and theirs are both road.bin, so the merge is road.bin.
        QTest::newRow("three roads for merge, their writers in another order")
            << "cat road.bin > third & sleep 0.02; cat clean.bin > pipe & cat road.bin > second"
            << "\"$TOOL\" merge pipe second third -o - | cmp - road.bin && echo merged"
            << QByteArray("merged\nexit 0\n") << QByteArray();
    }

    void aNamedPipeIsReadAsCatReadsIt() {
        QFETCH(QString, writers);
        QFETCH(QString, command);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // The FIFOs are made once; two delays × 10 runs give 20 rounds. Each writer runs in a
        // background subshell that sleeps, writes and waits for its own jobs. The command runs in
        // the foreground and its status is echoed, and the outer wait holds until the writers end.
        // A failed mkfifo exits with 99.
        const Outcome outcome = RunScript(dir_, QStringLiteral(R"(
mkfifo pipe second third || exit 99
for delay in 0.05 0.15; do
    for run in 1 2 3 4 5 6 7 8 9 10; do
        (sleep $delay; %1; wait) &
        %2
        echo "exit $?"
        wait
    done
done
)")
                                                    .arg(writers, command));
        QVERIFY2(outcome.finished && !outcome.crashed, qPrintable(Describe(outcome)));
        // Every one of the 20 rounds must print the same.
        QCOMPARE(outcome.err, err.repeated(20));
        QCOMPARE(outcome.out, out.repeated(20));
        // The script's status is its last echo's, so 0.
        QCOMPARE(outcome.exitCode, 0);
    }

    // Only "-" itself stands for a stream; a file of that name is reached as ./-.
    void aFileNamedDashIsAFileAsDotSlashDash() {
        // "./-" is a path, not a stream.
        const Outcome written = RunTool(dir_, {"new", "./-"});
        QCOMPARE(written.out + written.err, QByteArray());
        QCOMPARE(written.exitCode, 0);
        QCOMPARE(FileBytes(At("-")), ImageBytes(SavedNewRoad()));

        // After "--", "./-" is again a file, and it is the saved new road, so check finds nothing.
        const Outcome read = RunTool(dir_, {"check", "--", "./-"});
        QCOMPARE(read.out + read.err, QByteArray());
        QCOMPARE(read.exitCode, 0);
    }
};

// The test runs under a QCoreApplication, so it needs no display platform itself.
QTEST_GUILESS_MAIN(RoadToolCliTest)
#include "roadtool_cli_test.moc"
