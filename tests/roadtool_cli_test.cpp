// The brevalt-road executable as a script meets it: real files in a scratch folder, the real
// process, its exit status, its output and what it leaves on disk. It runs with neither
// DISPLAY nor QT_QPA_PLATFORM in its environment.

#include "edited_roads.h"
#include "file_support.h"
#include "finish.h"
#include "new_road.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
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

const QString kTool = QStringLiteral(BREVALT_ROAD_PATH);

struct Outcome {
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// What the tool's process runs under besides its arguments and its standard input.
enum class Condition {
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
constexpr uid_t kNobody = 65534;

// The tool as a user without privileges can run it: when the test runs as root, a copy in a
// folder that anyone may enter, since the build folder may lie where nobody can reach it.
QString ToolForUnprivileged() {
    if (::geteuid() != 0)
        return kTool;
    static QTemporaryDir folder;
    static const QString copy = [] {
        const QString path = folder.path() + "/brevalt-road";
        QFile::copy(kTool, path);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }();
    return copy;
}

// Runs the tool in `dir` without a display, with `input` on its standard input (a pipe that
// is closed after it).
Outcome RunTool(const QString& dir, const QStringList& args, Condition condition = Condition::Plain,
                const QByteArray& input = {}) {
    QProcess process;
    process.setProgram(condition == Condition::Unprivileged ? ToolForUnprivileged() : kTool);
    process.setArguments(args);
    process.setWorkingDirectory(dir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    switch (condition) {
    case Condition::Plain:
        break;
    case Condition::FileSizeLimit:
        process.setChildProcessModifier([] {
            // Ignored, the signal turns into a plain EFBIG from write().
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        break;
    case Condition::Unprivileged:
        process.setChildProcessModifier([] {
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(kCannotDropPrivileges);
        });
        break;
    case Condition::FullStandardOutput:
        process.setStandardOutputFile("/dev/full");
        break;
    case Condition::WriteOnlyStandardInput:
        process.setChildProcessModifier([] {
            const int fd = ::open("/dev/null", O_WRONLY);
            ::dup2(fd, STDIN_FILENO);
        });
        break;
    }
    process.start();
    Outcome outcome;
    // The tool may stop reading early; what it left unread is of no interest.
    process.write(input);
    process.closeWriteChannel();
    // A bound for a hang only, far above any real run.
    outcome.finished = process.waitForFinished(60000);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished();
    }
    outcome.crashed = process.exitStatus() != QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

QString Describe(const Outcome& outcome) {
    return QStringLiteral("exit %1%2, stdout [%3], stderr [%4]")
        .arg(outcome.exitCode)
        .arg(outcome.finished ? "" : " (did not finish)")
        .arg(QString::fromLocal8Bit(outcome.out.left(400)))
        .arg(QString::fromLocal8Bit(outcome.err.left(400)));
}

struct Entry {
    mode_t mode = 0;    // type and permission bits, from lstat
    QByteArray content; // a regular file's bytes, or a link's target
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Everything in the folder, by name: what "nothing created, nothing changed" compares.
std::map<QString, Entry> Snapshot(const QString& dir) {
    std::map<QString, Entry> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        Entry entry;
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
            entry.mode = info.st_mode;
        if (S_ISREG(entry.mode))
            entry.content = FileBytes(path);
        else if (S_ISLNK(entry.mode))
            entry.content = QFile::symLinkTarget(path).toUtf8();
        entries[QDir(dir).relativeFilePath(path)] = entry;
    }
    return entries;
}

mode_t ModeOf(const QString& path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// The new road with its course filled by a save: row 10 onwards alternate 15 (even rows)
// and 20 (odd rows), and the length is 0.
RoadImage SavedNewRoad() {
    RoadImage image = NewRoad();
    for (int row = 10; row <= 761; ++row)
        image.RoadRow(row) = row % 2 == 0 ? 15 : 20;
    return image;
}

// A road as a loaded file may hold it: odd palette bytes, a stripe of 0, a time digit of 9, a
// start row off the five-grid, a stale length, and a course painted up to row 500 with the
// rows above it empty.
RoadImage LoadedRoad() {
    RoadImage image = NewRoad();
    image.at(77) = 138; // palette row 7, cell 0
    image.at(261) = 71; // palette row 43, cell 4
    image.at(0) = 0;    // first title stripe
    image.at(39) = 9;   // minutes
    image.at(262 + 3) = 7;
    image.at(37) = 0xAB;
    image.at(38) = 0xCD;
    for (int row = 10; row <= 500; ++row)
        image.RoadRow(row) = 25;
    return image;
}

// What a load and a save make of LoadedRoad(): the palette bytes 18 and 127, the finish from
// row 501 (odd, so 20 first), the length 491 as 235 and 1; everything else as it was.
RoadImage LoadedRoadSaved() {
    RoadImage image = LoadedRoad();
    image.at(77) = 18;
    image.at(261) = 127;
    for (int row = 501; row <= 761; ++row)
        image.RoadRow(row) = row % 2 == 0 ? 15 : 20;
    image.at(37) = 235;
    image.at(38) = 1;
    return image;
}

QByteArray Pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    return bytes;
}

bool MakeEntries(const QString& dir) {
    const auto put = [&](const char* name, const QByteArray& bytes, mode_t mode) {
        const QString path = dir + "/" + name;
        return PutFile(path, bytes) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    const QByteArray folder = QFile::encodeName(dir + "/folder");
    const QByteArray locked = QFile::encodeName(dir + "/locked");
    // Open to everyone, so that only the entries closed to a user stop one.
    return ::chmod(QFile::encodeName(dir).constData(), 0755) == 0 &&
           put("road.bin", ImageBytes(LoadedRoad()), 0640) &&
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
           QFile::link("road.bin", dir + "/link.bin");
}

QRgb ExpectedColour(Byte cell) {
    const int level = (cell & 64) ? 255 : 204;
    return qRgb((cell & 2) ? level : 0, (cell & 4) ? level : 0, (cell & 1) ? level : 0);
}

} // namespace

Q_DECLARE_METATYPE(Condition)

class RoadToolCliTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch_;
    QString dir_;

    QString At(const QString& name) const { return dir_ + "/" + name; }

  private slots:
    void init() {
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        dir_ = scratch_->path();
        QVERIFY(MakeEntries(dir_));
    }

    void cleanup() {
        // A FIFO the tool was wrongly waiting on gets a writer, so nothing stays blocked.
        const int fd = ::open(QFile::encodeName(At("fifo")).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        // Open again, so that the folder can be removed by a user without privileges.
        ::chmod(QFile::encodeName(At("locked")).constData(), 0755);
        scratch_.reset();
    }

    // ---- refusals ------------------------------------------------------------------------

    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Condition>("condition");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("usage");
        QTest::addColumn<QString>("complaint"); // the line after "brevalt-road: "

        const auto usage = [](const char* name, QStringList args, const char* complaint) {
            QTest::newRow(name) << args << Condition::Plain << QByteArray() << true << complaint;
        };
        usage("no arguments", {}, "no command given");
        usage("unknown command", {"draw", "road.bin"}, "unknown command draw");
        usage("unknown option", {"info", "--frob", "road.bin"}, "info has no option --frob");
        usage("-o on info", {"info", "-o", "x.bin", "road.bin"}, "info has no option -o");
        usage("--json on check", {"check", "--json", "road.bin"}, "check has no option --json");
        usage("--scale=4 on finish", {"finish", "road.bin", "--scale=4"},
              "finish has no option --scale");
        usage("new without OUT", {"new"}, "new needs an output file");
        usage("info without FILE", {"info"}, "info needs a road file");
        usage("info with two files", {"info", "road.bin", "clean.bin"},
              "info takes one file, not 2");
        usage("check without FILE", {"check"}, "check needs a road file");
        usage("finish without FILE", {"finish", "-o", "x.bin"}, "finish needs a road file");
        usage("finish -o without value", {"finish", "road.bin", "-o"}, "missing value after '-o'");
        usage("render without -o", {"render", "road.bin"}, "render needs -o OUT.png");
        usage("render without FILE", {"render", "-o", "x.png"}, "render needs a road file");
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

        const auto refused = [](const char* name, QStringList args, const char* complaint,
                                Condition condition = Condition::Plain,
                                const QByteArray& input = {}) {
            QTest::newRow(name) << args << condition << input << false << complaint;
        };
        refused("missing file", {"info", "nothing.bin"}, "nothing.bin: no such file");
        refused("missing folder", {"info", "nowhere/road.bin"}, "nowhere/road.bin: no such file");
        refused("dangling link", {"info", "dangling"}, "dangling: no such file");
        refused("folder", {"info", "folder"}, "folder: not a regular file");
        refused("FIFO, info", {"info", "fifo"}, "fifo: not a regular file");
        refused("FIFO, check", {"check", "fifo"}, "fifo: not a regular file");
        refused("FIFO, finish", {"finish", "fifo"}, "fifo: not a regular file");
        refused("FIFO, render", {"render", "fifo", "-o", "x.png"}, "fifo: not a regular file");
        refused("device", {"info", "/dev/zero"}, "/dev/zero: not a regular file");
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

        // Standard input holds a road only when it brings exactly 1024 bytes.
        const char* const shortInput = "standard input: 1023 bytes, a road is exactly 1024";
        refused("1023 bytes piped to info", {"info", "-"}, shortInput, Condition::Plain,
                Pattern(1023));
        refused("1025 bytes piped to check", {"check", "-"},
                "standard input: 1025 bytes, a road is exactly 1024", Condition::Plain,
                Pattern(1025));
        refused("nothing piped to info", {"info", "--json", "-"},
                "standard input: 0 bytes, a road is exactly 1024");
        refused("a megabyte piped to info", {"info", "-"},
                "standard input: 1048576 bytes, a road is exactly 1024", Condition::Plain,
                QByteArray(1 << 20, '\x0f'));
        refused("1023 bytes piped to finish", {"finish", "-"}, shortInput, Condition::Plain,
                Pattern(1023));
        refused("1023 bytes piped to finish -o", {"finish", "-", "-o", "x.bin"}, shortInput,
                Condition::Plain, Pattern(1023));
        refused("1023 bytes piped to render", {"render", "-", "-o", "x.png"}, shortInput,
                Condition::Plain, Pattern(1023));
        refused("unreadable standard input", {"info", "-"},
                "standard input: cannot be read: Bad file descriptor",
                Condition::WriteOnlyStandardInput);

        refused("new into a missing folder", {"new", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written: No such file or directory");
        refused("new onto a folder", {"new", "folder"},
                "folder: cannot be written: Is a directory");
        refused("new onto a FIFO", {"new", "fifo"}, "fifo: cannot be written: not a regular file");
        refused("new under a file", {"new", "clean.bin/x.bin"},
                "clean.bin/x.bin: cannot be written: Not a directory");
        refused("finish -o into a missing folder", {"finish", "road.bin", "-o", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written: No such file or directory");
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

        const auto tooLarge = [&](const char* name, QStringList args, const char* out) {
            refused(name, args,
                    qPrintable(QStringLiteral("%1: cannot be written: File too large").arg(out)),
                    Condition::FileSizeLimit);
        };
        tooLarge("full disk: new", {"new", "x.bin"}, "x.bin");
        tooLarge("full disk: new over a road", {"new", "old.bin"}, "old.bin");
        tooLarge("full disk: finish in place", {"finish", "road.bin"}, "road.bin");
        tooLarge("full disk: finish through a link", {"finish", "link.bin"}, "link.bin");
        tooLarge("full disk: finish -o over a road", {"finish", "road.bin", "-o", "old.bin"},
                 "old.bin");
        tooLarge("full disk: render", {"render", "road.bin", "-o", "x.png"}, "x.png");
        tooLarge("full disk: render over a picture", {"render", "road.bin", "-o", "old.png"},
                 "old.png");

        const auto denied = [&](const char* name, QStringList args, const char* complaint) {
            refused(name, args, complaint, Condition::Unprivileged);
        };
        denied("permission: info of a closed file", {"info", "locked.bin"},
               "locked.bin: cannot be read: Permission denied");
        denied("permission: check of a closed file among roads",
               {"check", "clean.bin", "locked.bin"},
               "locked.bin: cannot be read: Permission denied");
        denied("permission: new into a closed folder", {"new", "locked/x.bin"},
               "locked/x.bin: cannot be written: Permission denied");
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
        full("full output: check with findings", {"check", "road.bin"});
        full("full output: --help", {"--help"});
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
        if (outcome.exitCode == kCannotDropPrivileges)
            QSKIP("running as root, and the tool could not be run as another user");
        QVERIFY2(outcome.finished, qPrintable(Describe(outcome)));
        QVERIFY2(!outcome.crashed, qPrintable(Describe(outcome)));
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(QString::fromUtf8(outcome.err),
                 "brevalt-road: " + complaint + "\n" +
                     (usage ? "Try 'brevalt-road --help' for more information.\n" : ""));
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY(Snapshot(dir_) == before);
    }

    // The reasons from real file systems: a small one filled up, and one mounted read-only.
    void reasonsOnAFullOrReadOnlyFileSystem_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("complaint");
        const auto full =
            [](const char* name, QStringList args, const char* out) {
                QTest::newRow(name)
                    << args << false
                    << QStringLiteral("%1: cannot be written: No space left on device").arg(out);
            };
        full("full: new", {"new", "fs/x.bin"}, "fs/x.bin");
        full("full: new over a road", {"new", "fs/old.bin"}, "fs/old.bin");
        full("full: finish in place", {"finish", "fs/old.bin"}, "fs/old.bin");
        full("full: render", {"render", "road.bin", "-o", "fs/x.png"}, "fs/x.png");
        const auto readOnly =
            [](const char* name, QStringList args, const char* out) {
                QTest::newRow(name)
                    << args << true
                    << QStringLiteral("%1: cannot be written: Read-only file system").arg(out);
            };
        readOnly("read-only: new", {"new", "fs/x.bin"}, "fs/x.bin");
        readOnly("read-only: new over a road", {"new", "fs/old.bin"}, "fs/old.bin");
        readOnly("read-only: finish -o", {"finish", "road.bin", "-o", "fs/old.bin"}, "fs/old.bin");
    }

    void reasonsOnAFullOrReadOnlyFileSystem() {
        QFETCH(QStringList, args);
        QFETCH(bool, readOnly);
        QFETCH(QString, complaint);
        if (::geteuid() != 0)
            QSKIP("mounting a file system needs root");
        const QByteArray mountPoint = QFile::encodeName(At("fs"));
        QVERIFY(::mkdir(mountPoint.constData(), 0755) == 0);
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=8k") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        const auto unmount = qScopeGuard([mountPoint] { ::umount(mountPoint.constData()); });
        QVERIFY(PutFile(At("fs/old.bin"), ImageBytes(LoadedRoad())));
        if (readOnly) {
            QVERIFY(::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                            "size=8k") == 0);
        } else {
            const int fd = ::open(QFile::encodeName(At("fs/fill")).constData(),
                                  O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            const QByteArray chunk(512, 'f');
            while (::write(fd, chunk.constData(), chunk.size()) > 0) {
            }
            ::close(fd);
        }

        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args);
        QCOMPARE(QString::fromUtf8(outcome.err), "brevalt-road: " + complaint + "\n");
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY(Snapshot(dir_) == before);
    }

    // ---- writing -------------------------------------------------------------------------

    void newWritesTheSavedNewRoad() {
        const Outcome fresh = RunTool(dir_, {"new", "fresh.bin"});
        QCOMPARE(fresh.exitCode, 0);
        QCOMPARE(fresh.out + fresh.err, QByteArray());
        QCOMPARE(FileBytes(At("fresh.bin")), ImageBytes(SavedNewRoad()));

        // Over an existing file: its content is replaced, its mode stays.
        const Outcome over = RunTool(dir_, {"new", "old.bin"});
        QCOMPARE(over.exitCode, 0);
        QCOMPARE(FileBytes(At("old.bin")), ImageBytes(SavedNewRoad()));
        QCOMPARE(ModeOf(At("old.bin")), mode_t(0604));
    }

    void finishAsALoadAndASave_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("mode");
        const QByteArray none;
        QTest::newRow("in place") << QStringList{"finish", "road.bin"} << none << "road.bin"
                                  << 0640;
        QTest::newRow("through a link, in place")
            << QStringList{"finish", "link.bin"} << none << "road.bin" << 0640;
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
        QVERIFY(QFile::copy(At("road.bin"), At("-road.bin")));
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.out + outcome.err, QByteArray());
        QCOMPARE(FileBytes(At(written)), ImageBytes(LoadedRoadSaved()));
        QCOMPARE(ModeOf(At(written)), mode_t(mode));

        // Nothing else changed: the input stays when written elsewhere, a link stays a link.
        auto after = Snapshot(dir_);
        after.erase(written);
        auto expected = before;
        expected.erase(written);
        QVERIFY(after == expected);

        // A second finish writes the same bytes again.
        QCOMPARE(RunTool(dir_, {"finish", written}).exitCode, 0);
        QCOMPARE(FileBytes(At(written)), ImageBytes(LoadedRoadSaved()));
    }

    // ---- info ----------------------------------------------------------------------------

    void infoForPeople() {
        const Outcome outcome = RunTool(dir_, {"info", "road.bin"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.err, QByteArray());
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
        QCOMPARE(outcome.out,
                 QByteArray("{\"author\":\"ME\",\"boost_colour\":6,\"finish_row\":501,"
                            "\"last_painted_row\":500,\"road_length\":52651,\"text_colours\":[0,"
                            "6,4,5,2,6,4,5],\"time\":[9,0,0],\"title\":\"MY ROAD\"}\n"));
    }

    // Random bytes, read back through a JSON parser and compared with what the file format
    // says of the same bytes.
    void infoJsonOfRandomFiles() {
        std::mt19937 random(20240611);
        for (int n = 0; n < 12; ++n) {
            QByteArray bytes(kImageSize, '\0');
            for (char& b : bytes)
                b = static_cast<char>(random());
            // Empty courses, lone checker rows and zero bytes in the texts now and then.
            for (int row = 10; row <= 759; ++row)
                if (random() % 4 != 0 || n % 3 == 0)
                    bytes[262 + row] = 0;
            if (n % 3 == 1)
                bytes[262 + 10 + random() % 750] = random() % 2 ? 15 : 20;
            bytes[8 + random() % 11] = n % 2 ? ' ' : '\0';
            const QString path = At(QStringLiteral("random%1.bin").arg(n));
            QVERIFY(PutFile(path, bytes));

            const Outcome outcome = RunTool(dir_, {"info", "--json", path});
            QCOMPARE(outcome.exitCode, 0);
            QJsonParseError error;
            const QJsonObject info = QJsonDocument::fromJson(outcome.out, &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError, outcome.out.constData());
            QCOMPARE(info.size(), 8);

            const auto u = [&](int i) {
                return static_cast<unsigned char>(bytes[i]);
            };
            const auto text = [&](int at, int width) {
                const QByteArray field = bytes.mid(at, width);
                return QString::fromLatin1(
                           field.left(field.indexOf('\0') < 0 ? width : field.indexOf('\0')))
                    .remove(QRegularExpression("^ +| +$"));
            };
            QCOMPARE(info["title"].toString(), text(8, 11));
            QCOMPARE(info["author"].toString(), text(19, 17));
            QJsonArray stripes;
            for (int t = 0; t < 8; ++t)
                stripes.append(u(t) & 7);
            QCOMPARE(info["text_colours"].toArray(), stripes);
            QCOMPARE(info["boost_colour"].toInt(), u(36));
            QCOMPARE(info["time"].toArray(), (QJsonArray{u(39), u(40), u(41)}));
            QCOMPARE(info["road_length"].toInt(), u(37) + 256 * u(38));

            int checker = 0;
            int last = 0;
            for (int row = 10; row <= 759; ++row) {
                if (!checker && (u(262 + row) == 15 || u(262 + row) == 20))
                    checker = row;
                if (u(262 + row) != 0)
                    last = row;
            }
            QCOMPARE(info["finish_row"].toInt(), checker ? checker : last ? last + 1 : 10);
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

        const QByteArray roadFindings =
            "road.bin: offset 0: stripe 0 is 0, outside 65-71\n"
            "road.bin: offset 37: road length is 52651, a save writes 491\n"
            "road.bin: offset 39: time digit minutes is 9, above 2\n"
            "road.bin: offset 77: palette row 7 cell 0 is 138, not in its normal form 18\n"
            "road.bin: offset 261: palette row 43 cell 4 is 71, not in its normal form 127\n"
            "road.bin: offset 265: road row 3 holds 7, not a multiple of 5\n"
            "road.bin: offset 763: finish from road row 501: road row 501 holds 0, a save "
            "writes 20\n";
        const QByteArray none;
        QTest::newRow("a saved road")
            << QStringList{"clean.bin"} << none << 0 << QByteArray() << QByteArray();
        QTest::newRow("a road in a folder, and a link to a loaded road")
            << QStringList{"folder/inside.bin", "link.bin"} << none << 1
            << QByteArray(roadFindings).replace("road.bin:", "link.bin:") << QByteArray();
        QTest::newRow("a loaded road")
            << QStringList{"road.bin"} << none << 1 << roadFindings << QByteArray();
        QTest::newRow("saved and loaded") << QStringList{"clean.bin", "road.bin", "clean.bin"}
                                          << none << 1 << roadFindings << QByteArray();
        QTest::newRow("no road among roads: all checked, exit 2")
            << QStringList{"road.bin", "short.bin", "clean.bin", "fifo"} << none << 2
            << roadFindings
            << QByteArray("brevalt-road: short.bin: 1023 bytes, a road is exactly 1024\n"
                          "brevalt-road: fifo: not a regular file\n");
        QTest::newRow("no road after a saved one")
            << QStringList{"clean.bin", "nothing.bin"} << none << 2 << QByteArray()
            << QByteArray("brevalt-road: nothing.bin: no such file\n");
        QTest::newRow("a file named like an option")
            << QStringList{"--", "-o"} << none << 2 << QByteArray()
            << QByteArray("brevalt-road: -o: no such file\n");
        QTest::newRow("a loaded road piped in")
            << QStringList{"-"} << ImageBytes(LoadedRoad()) << 1
            << QByteArray(roadFindings).replace("road.bin:", "standard input:") << QByteArray();
        QTest::newRow("a saved road piped in between files")
            << QStringList{"road.bin", "-", "nothing.bin"} << ImageBytes(SavedNewRoad()) << 2
            << roadFindings << QByteArray("brevalt-road: nothing.bin: no such file\n");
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
        QVERIFY(Snapshot(dir_) == before);
    }

    // Roads Brevalt made and saved itself pass, and finishing one again changes nothing.
    void editedRoadsPass() {
        QStringList files;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            const QString name = QStringLiteral("edited%1.bin").arg(seed);
            QVERIFY(PutFile(At(name), ImageBytes(EditedRoad(seed * 7919))));
            files << name;
        }
        const Outcome outcome = RunTool(dir_, QStringList{"check"} + files);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);

        for (const QString& name : files) {
            const QByteArray before = FileBytes(At(name));
            QCOMPARE(RunTool(dir_, {"finish", name, "-o", "again.bin"}).exitCode, 0);
            QCOMPARE(FileBytes(At("again.bin")), before);
        }
    }

    // ---- render --------------------------------------------------------------------------

    void renderEveryPixel_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("scale");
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
        for (int i = 42; i < 262; ++i)
            image.at(i) = static_cast<Byte>(random());
        for (int row = 0; row < 762; row += 3)
            image.RoadRow(row) = static_cast<Byte>(random());
        QVERIFY(PutFile(At("odd.bin"), ImageBytes(image)));

        const Outcome outcome = RunTool(dir_, QStringList{"render"} + options +
                                                  QStringList{"odd.bin", "-o", "odd.png"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.out + outcome.err, QByteArray());
        const QByteArray png = FileBytes(At("odd.png"));
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage picture = QImage::fromData(png, "PNG");
        QCOMPARE(picture.size(), QSize(5 * scale, 762 * scale));

        const auto& b = image.bytes();
        for (int row = 0; row < 762; ++row) {
            for (int k = 0; k < 5; ++k) {
                const QRgb expected = ExpectedColour(b[42 + b[262 + row] + k]);
                // Row 0 at the bottom.
                const int top = (761 - row) * scale;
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
        QCOMPARE(QImage::fromData(FileBytes(At("out.png")), "PNG").size(), QSize(20, 3048));
    }

    void renderOverAPictureKeepsItsMode() {
        const Outcome outcome = RunTool(dir_, {"render", "clean.bin", "-o", "old.png"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(ModeOf(At("old.png")), mode_t(0600));
        QCOMPARE(QImage::fromData(FileBytes(At("old.png")), "PNG").size(), QSize(40, 6096));
    }

    // ---- help and version ----------------------------------------------------------------

    void helpAndVersion_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("start");
        const QByteArray usage("Usage:\n");
        const QByteArray version("brevalt-road " BREVALT_EXPECTED_VERSION "\n");
        QTest::newRow("--help") << QStringList{"--help"} << usage;
        QTest::newRow("-h") << QStringList{"-h"} << usage;
        QTest::newRow("-h after a command") << QStringList{"render", "road.bin", "-h"} << usage;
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
        QVERIFY(Snapshot(dir_) == before);
        if (start.startsWith("Usage")) {
            for (const char* command : {"new OUT", "info [--json] FILE", "check FILE...",
                                        "finish FILE [-o OUT]", "render FILE -o OUT.png"})
                QVERIFY2(outcome.out.contains(command), command);
        } else {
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
        QTest::newRow("new -") << QStringList{"new", "-"} << none << 0
                               << ImageBytes(SavedNewRoad());
        QTest::newRow("finish -, in place: back out")
            << QStringList{"finish", "-"} << loaded << 0 << finished;
        QTest::newRow("finish - -o -")
            << QStringList{"finish", "-", "-o", "-"} << loaded << 0 << finished;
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
        QCOMPARE(RunTool(dir_, {"render", "road.bin", "-o", "ref.png", "--scale", "2"}).exitCode,
                 0);
        const QByteArray reference = FileBytes(At("ref.png"));
        QCOMPARE(QImage::fromData(reference, "PNG").size(), QSize(10, 1524));

        const Outcome outcome = RunTool(dir_, args, Condition::Plain, input);
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.out == reference);
    }

    // Only "-" itself stands for a stream; a file of that name is reached as ./-.
    void aFileNamedDashIsAFileAsDotSlashDash() {
        const Outcome written = RunTool(dir_, {"new", "./-"});
        QCOMPARE(written.out + written.err, QByteArray());
        QCOMPARE(written.exitCode, 0);
        QCOMPARE(FileBytes(At("-")), ImageBytes(SavedNewRoad()));

        const Outcome read = RunTool(dir_, {"check", "--", "./-"});
        QCOMPARE(read.out + read.err, QByteArray());
        QCOMPARE(read.exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(RoadToolCliTest)
#include "roadtool_cli_test.moc"
