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
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <random>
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

// Runs the tool in `dir` without a display. With `limitFileSize`, no file the tool writes
// may grow beyond 512 bytes, so every write of a road or a picture fails the way a full disk
// makes it fail.
Outcome RunTool(const QString& dir, const QStringList& args, bool limitFileSize = false) {
    QProcess process;
    process.setProgram(kTool);
    process.setArguments(args);
    process.setWorkingDirectory(dir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    if (limitFileSize) {
        process.setChildProcessModifier([] {
            // Ignored, the signal turns into a plain EFBIG from write().
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start();
    Outcome outcome;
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
    return put("road.bin", ImageBytes(LoadedRoad()), 0640) &&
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
        scratch_.reset();
    }

    // ---- refusals ------------------------------------------------------------------------

    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("limitFileSize");
        QTest::addColumn<QString>("complaint"); // "usage": the usage on stderr

        const auto usage = [](const char* name, QStringList args) {
            QTest::newRow(name) << args << false << "usage";
        };
        usage("no arguments", {});
        usage("unknown command", {"draw", "road.bin"});
        usage("unknown option", {"info", "--frob", "road.bin"});
        usage("-o on info", {"info", "-o", "x.bin", "road.bin"});
        usage("--json on check", {"check", "--json", "road.bin"});
        usage("new without OUT", {"new"});
        usage("info without FILE", {"info"});
        usage("info with two files", {"info", "road.bin", "clean.bin"});
        usage("check without FILE", {"check"});
        usage("finish without FILE", {"finish", "-o", "x.bin"});
        usage("finish -o without value", {"finish", "road.bin", "-o"});
        usage("render without -o", {"render", "road.bin"});
        usage("render without FILE", {"render", "-o", "x.png"});
        usage("scale 0", {"render", "road.bin", "-o", "x.png", "--scale", "0"});
        usage("scale 65", {"render", "road.bin", "-o", "x.png", "--scale", "65"});
        usage("scale abc", {"render", "road.bin", "-o", "x.png", "--scale", "abc"});
        usage("scale -3", {"render", "road.bin", "-o", "x.png", "--scale", "-3"});
        usage("scale without value", {"render", "road.bin", "-o", "x.png", "--scale"});
        usage("version with more", {"--version", "road.bin"});

        const auto refused = [](const char* name, QStringList args, const char* complaint,
                                bool limitFileSize = false) {
            QTest::newRow(name) << args << limitFileSize << complaint;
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
        refused("empty file", {"info", "--json", "empty.bin"}, "empty.bin: 0 bytes");
        refused("finish of no road, in place", {"finish", "short.bin"}, "short.bin: 1023 bytes");
        refused("finish of no road, -o", {"finish", "long.bin", "-o", "x.bin"},
                "long.bin: 1025 bytes");
        refused("render of no road", {"render", "short.bin", "-o", "x.png"},
                "short.bin: 1023 bytes");

        refused("new into a missing folder", {"new", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written");
        refused("new onto a folder", {"new", "folder"}, "folder: cannot be written");
        refused("new onto a FIFO", {"new", "fifo"}, "fifo: cannot be written");
        refused("new under a file", {"new", "clean.bin/x.bin"},
                "clean.bin/x.bin: cannot be written");
        refused("finish -o into a missing folder", {"finish", "road.bin", "-o", "nowhere/x.bin"},
                "nowhere/x.bin: cannot be written");
        refused("finish -o onto a FIFO", {"finish", "road.bin", "-o", "fifo"},
                "fifo: cannot be written");
        refused("render into a missing folder", {"render", "road.bin", "-o", "nowhere/x.png"},
                "nowhere/x.png: cannot be written");
        refused("render onto a folder", {"render", "road.bin", "-o", "folder"},
                "folder: cannot be written");
        refused("render onto a FIFO", {"render", "road.bin", "-o", "fifo"},
                "fifo: cannot be written");

        refused("failed write: new", {"new", "x.bin"}, "x.bin: cannot be written", true);
        refused("failed write: new over a road", {"new", "old.bin"}, "old.bin: cannot be written",
                true);
        refused("failed write: finish in place", {"finish", "road.bin"},
                "road.bin: cannot be written", true);
        refused("failed write: finish through a link", {"finish", "link.bin"},
                "link.bin: cannot be written", true);
        refused("failed write: finish -o over a road", {"finish", "road.bin", "-o", "old.bin"},
                "old.bin: cannot be written", true);
        refused("failed write: render", {"render", "road.bin", "-o", "x.png"},
                "x.png: cannot be written", true);
        refused("failed write: render over a picture", {"render", "road.bin", "-o", "old.png"},
                "old.png: cannot be written", true);
    }

    // Every refusal exits with 2, says why on stderr and leaves the folder exactly as it was:
    // no file created, none changed, no temporary file left behind.
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(bool, limitFileSize);
        QFETCH(QString, complaint);

        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args, limitFileSize);
        QVERIFY2(outcome.finished, qPrintable(Describe(outcome)));
        QVERIFY2(!outcome.crashed, qPrintable(Describe(outcome)));
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.out, QByteArray());
        if (complaint == "usage") {
            QVERIFY2(outcome.err.startsWith("brevalt-road: "), qPrintable(Describe(outcome)));
            QVERIFY2(outcome.err.contains("\nUsage:\n"), qPrintable(Describe(outcome)));
        } else {
            QVERIFY2(outcome.err.startsWith("brevalt-road: " + complaint.toUtf8()),
                     qPrintable(Describe(outcome)));
            QCOMPARE(outcome.err.count('\n'), 1);
            QVERIFY(outcome.err.endsWith('\n'));
        }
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
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("mode");
        QTest::newRow("in place") << QStringList{"finish", "road.bin"} << "road.bin" << 0640;
        QTest::newRow("through a link, in place")
            << QStringList{"finish", "link.bin"} << "road.bin" << 0640;
        QTest::newRow("-o a new file")
            << QStringList{"finish", "road.bin", "-o", "out.bin"} << "out.bin" << 0644;
        QTest::newRow("-o over a road, keeping its mode")
            << QStringList{"finish", "-o", "old.bin", "road.bin"} << "old.bin" << 0604;
    }

    void finishAsALoadAndASave() {
        QFETCH(QStringList, args);
        QFETCH(QString, written);
        QFETCH(int, mode);

        ::umask(022);
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, args);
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
                                         "last painted row: 500\n"));
    }

    void infoJson() {
        const Outcome outcome = RunTool(dir_, {"info", "--json", "road.bin"});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.out,
                 QByteArray("{\"title\": \"MY ROAD\", \"author\": \"ME\", \"text_colours\": [0, 6, "
                            "4, 5, 2, 6, 4, 5], \"boost_colour\": 6, \"time\": [9, 0, 0], "
                            "\"road_length\": 52651, \"finish_row\": 501, \"last_painted_row\": "
                            "500}\n"));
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

    // Output that cannot be delivered is a failure, not a success with nothing printed.
    void infoToAFullDisk() {
        QProcess process;
        process.setProgram(kTool);
        process.setArguments({"info", "road.bin"});
        process.setWorkingDirectory(dir_);
        process.setStandardOutputFile("/dev/full");
        process.start();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("brevalt-road: standard output: cannot be written\n"));
    }

    // ---- check ---------------------------------------------------------------------------

    void check_data() {
        QTest::addColumn<QStringList>("files");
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
        QTest::newRow("a saved road")
            << QStringList{"clean.bin"} << 0 << QByteArray() << QByteArray();
        QTest::newRow("a road in a folder, and a link to a loaded road")
            << QStringList{"folder/inside.bin", "link.bin"} << 1
            << QByteArray(roadFindings).replace("road.bin:", "link.bin:") << QByteArray();
        QTest::newRow("a loaded road")
            << QStringList{"road.bin"} << 1 << roadFindings << QByteArray();
        QTest::newRow("saved and loaded") << QStringList{"clean.bin", "road.bin", "clean.bin"} << 1
                                          << roadFindings << QByteArray();
        QTest::newRow("no road among roads: all checked, exit 2")
            << QStringList{"road.bin", "short.bin", "clean.bin", "fifo"} << 2 << roadFindings
            << QByteArray("brevalt-road: short.bin: 1023 bytes, a road is exactly 1024\n"
                          "brevalt-road: fifo: not a regular file\n");
        QTest::newRow("no road after a saved one")
            << QStringList{"clean.bin", "nothing.bin"} << 2 << QByteArray()
            << QByteArray("brevalt-road: nothing.bin: no such file\n");
        QTest::newRow("a file named like an option")
            << QStringList{"--", "-o"} << 2 << QByteArray()
            << QByteArray("brevalt-road: -o: no such file\n");
    }

    void check() {
        QFETCH(QStringList, files);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const auto before = Snapshot(dir_);
        const Outcome outcome = RunTool(dir_, QStringList{"check"} + files);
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
        QTest::newRow("--help") << QStringList{"--help"} << QByteArray("Usage:\n");
        QTest::newRow("--help after a command")
            << QStringList{"render", "road.bin", "--help"} << QByteArray("Usage:\n");
        QTest::newRow("--version") << QStringList{"--version"}
                                   << QByteArray("brevalt-road " BREVALT_EXPECTED_VERSION "\n");
    }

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
};

QTEST_GUILESS_MAIN(RoadToolCliTest)
#include "roadtool_cli_test.moc"
