// The finish completion, the palette normalisation, the load, and reading and writing road files.

#include "file_reading.h"
#include "file_support.h"
#include "finish.h"
#include "new_road.h"
#include "palette_normalisation.h"
#include "road_file.h"
#include "road_image.h"
#include "road_load_save.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

using namespace brevalt;
using namespace brevalt::testing;
using namespace std::chrono_literals;

namespace {

// A run of road rows set to one value before the completion.
struct RowRun {
    int from;
    int to;
    int value;
};

// Bytes that a text-mode or otherwise translating reader would change: NUL, LF, CR, ^Z, 0xFF.
QByteArray Pattern(int size, int seed = 0) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 37 + seed * 101 + 11) & 0xFF);
    if (size >= 5) {
        bytes[0] = '\0';
        bytes[1] = '\n';
        bytes[2] = '\r';
        bytes[3] = '\x1a';
        bytes[size - 1] = '\xff';
    }
    return bytes;
}

RoadImage PatternImage(int seed) {
    const QByteArray bytes = Pattern(kImageSize, seed);
    RoadImage image;
    std::memcpy(image.bytes().data(), bytes.constData(), kImageSize);
    return image;
}

// Runs the read on another thread, so that a read stuck on a FIFO fails the test instead of
// hanging the suite.
template <typename Result>
Result ReadWatched(Result (*read)(const QString&), const QString& path, bool& hung) {
    auto result = std::async(std::launch::async, read, path);
    hung = result.wait_for(5s) == std::future_status::timeout;
    if (hung) {
        // A reader blocked opening a FIFO counts as its reader: this open succeeds, wakes it,
        // and the close then gives it end of file.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    return result.get();
}

bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A road read by a reader that takes pipes too.
FileRead ReadRoadOrPipe(const QString& path) {
    return ReadRegularFileOrPipe(path, kRoadFileSize);
}

// Opens the FIFO as a writer does, waiting for a reader, and writes `content` into it, over
// and over while `endless`, until the reader closes it. Whether it got the FIFO open.
bool WriteToFifo(const QString& path, const QByteArray& content, bool endless) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool cutOff = false;
    do {
        for (qsizetype at = 0; at < content.size() && !cutOff;) {
            const ssize_t n = ::write(fd, content.constData() + at,
                                      static_cast<std::size_t>(content.size() - at));
            cutOff = n < 0;
            at += n > 0 ? n : 0;
        }
    } while (endless && !cutOff);
    ::close(fd);
    return true;
}

// What a path to be read or written names.
enum class Target {
    Nothing,
    DanglingLink,
    LoopOfLinks,
    PathThroughAFile,
    InAMissingFolder,
    Folder,
    Fifo,
    LinkToAFifo,
    Device,
    // A file of the system's that tells its size as 0 and makes its content as it is read.
    FileOfUntoldSize,
    File,
    LinkToAFile,
    FileWithoutPermission,
    FileInALockedFolder,
};

// The folder a FileInALockedFolder target stands in, locked until the test unlocks it.
const char* const kLockedFolder = "locked";

// Makes in `dir` what `target` names, a file holding `content` where there is one, and gives
// the path to it; empty when the file system would not make it.
QString MakeTarget(const QTemporaryDir& dir, Target target, const QByteArray& content) {
    const QString path = dir.filePath("x.bin");
    switch (target) {
    case Target::Nothing:
        return path;
    case Target::DanglingLink:
        return QFile::link(dir.filePath("gone.bin"), path) ? path : QString();
    case Target::LoopOfLinks:
        return QFile::link(dir.filePath("y.bin"), path) && QFile::link(path, dir.filePath("y.bin"))
                   ? path
                   : QString();
    case Target::PathThroughAFile:
        return PutFile(dir.filePath("plain"), content) ? dir.filePath("plain/x.bin") : QString();
    case Target::InAMissingFolder:
        return dir.filePath("none/x.bin");
    case Target::Folder:
        return QDir(dir.path()).mkdir("x.bin") ? path : QString();
    case Target::Fifo:
        return MakeFifo(path) ? path : QString();
    case Target::LinkToAFifo:
        return MakeFifo(dir.filePath("pipe")) && QFile::link(dir.filePath("pipe"), path)
                   ? path
                   : QString();
    case Target::Device:
        return QStringLiteral("/dev/zero");
    case Target::FileOfUntoldSize:
        return QStringLiteral("/proc/version");
    case Target::File:
        return PutFile(path, content) ? path : QString();
    case Target::LinkToAFile:
        return PutFile(dir.filePath("real.bin"), content) &&
                       QFile::link(dir.filePath("real.bin"), path)
                   ? path
                   : QString();
    case Target::FileWithoutPermission:
        return PutFile(path, content) && ::chmod(QFile::encodeName(path).constData(), 0) == 0
                   ? path
                   : QString();
    case Target::FileInALockedFolder: {
        const QString locked = dir.filePath(QStringLiteral("%1/x.bin").arg(kLockedFolder));
        return QDir(dir.path()).mkdir(kLockedFolder) && PutFile(locked, content) &&
                       ::chmod(QFile::encodeName(dir.filePath(kLockedFolder)).constData(), 0) == 0
                   ? locked
                   : QString();
    }
    }
    return {};
}

} // namespace

namespace brevalt {

// Names the reason in a failed comparison.
char* toString(FileError error) {
    switch (error) {
    case FileError::None:
        return qstrdup("None");
    case FileError::Missing:
        return qstrdup("Missing");
    case FileError::NotRegularFile:
        return qstrdup("NotRegularFile");
    case FileError::WrongSize:
        return qstrdup("WrongSize");
    case FileError::TooLarge:
        return qstrdup("TooLarge");
    case FileError::Unreadable:
        return qstrdup("Unreadable");
    case FileError::Unwritable:
        return qstrdup("Unwritable");
    }
    return qstrdup("?");
}

} // namespace brevalt

// The limit of the reads of a text here: any size up to it.
constexpr qint64 kTextLimit = 4096;

// Stands between the reading and the file at `path`: lets the first `readFirst` bytes through,
// in as many reads as the reading makes, then sets the file's size to `changedSize`, cutting
// it or filling it out with zeros, and lets the rest of the reads through as they come. The
// reading sees the file change between two of its reads, always at the same byte.
ReadThrough ChangedAfter(const QString& path, qint64 readFirst, qint64 changedSize) {
    return [=](ReadFunction file) -> ReadFunction {
        auto passed = std::make_shared<qint64>(0);
        auto changed = std::make_shared<bool>(false);
        return [=](char* buffer, std::size_t size) -> std::ptrdiff_t {
            if (!*changed && *passed >= readFirst) {
                if (::truncate(QFile::encodeName(path).constData(), changedSize) != 0)
                    return -1;
                *changed = true;
            }
            const std::size_t asked =
                *changed ? size : std::min(size, static_cast<std::size_t>(readFirst - *passed));
            const std::ptrdiff_t n = file(buffer, asked);
            if (n > 0)
                *passed += n;
            return n;
        };
    };
}

Q_DECLARE_METATYPE(QList<RowRun>)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(brevalt::FileError)

class RoadFileTest : public QObject {
    Q_OBJECT

  private slots:
    // ---- Finish completion -------------------------------------------------------------

    void completion_data() {
        QTest::addColumn<bool>("fromNewRoad");
        QTest::addColumn<QList<RowRun>>("runs");
        QTest::addColumn<int>("finish");
        QTest::addColumn<int>("lengthLow");
        QTest::addColumn<int>("lengthHigh");

        using Runs = QList<RowRun>;
        const int first = kFirstCourseRow, last = kLastCourseRow;
        QTest::newRow("new road unchanged") << true << Runs{} << first << 0 << 0;
        QTest::newRow("painted to 500, no checker")
            << true << Runs{{first, 500, 25}} << 501 << 235 << 1;
        QTest::newRow("painted to 759") << true << Runs{{first, last, 25}} << last + 1 << 238 << 2;
        QTest::newRow("checker at 100, painted beyond")
            << true << Runs{{first, last, 25}, {100, 100, 15}} << 100 << 90 << 0;
        QTest::newRow("20 at 11 before 15 at 40")
            << true << Runs{{11, 11, 20}, {40, 40, 15}, {41, 300, 30}} << 11 << 1 << 0;
        QTest::newRow("checker at the last course row")
            << true << Runs{{first, last - 1, 25}, {last, last, 20}} << last << 237 << 2;
        QTest::newRow("empty rows inside the course stay")
            << true << Runs{{first, first, 25}, {300, 300, 40}} << 301 << 35 << 1;
        QTest::newRow("a row off the five-grid counts as painted")
            << true << Runs{{200, 200, 16}} << 201 << 191 << 0;
        // The new road's start zone ends in a painted row 9: only a loaded road empties it.
        QTest::newRow("rows 9-759 empty, start zone kept")
            << true << Runs{{first - 1, first - 1, 0}} << first << 0 << 0;
        QTest::newRow("rows 9-759 empty, odd start zone kept")
            << false << Runs{{0, first - 2, 7}, {first - 1, first - 1, 0}} << first << 0 << 0;
        QTest::newRow("whole road empty") << false << Runs{} << first << 0 << 0;
        QTest::newRow("no end rows to begin with")
            << false << Runs{{first, 20, 25}} << 21 << 11 << 0;
    }

    void completion() {
        QFETCH(bool, fromNewRoad);
        QFETCH(QList<RowRun>, runs);
        QFETCH(int, finish);
        QFETCH(int, lengthLow);
        QFETCH(int, lengthHigh);

        RoadImage before = fromNewRoad ? NewRoad() : RoadImage();
        for (const RowRun& run : runs) {
            for (int row = run.from; row <= run.to; ++row)
                before.RoadRow(row) = static_cast<Byte>(run.value);
        }
        // A stale length, as a loaded file may carry: the completion must replace it.
        before.SetRoadLength(0xCDAB);

        RoadImage after = before;
        QCOMPARE(CompleteFinish(after), finish);

        QCOMPARE(int(after.bytes()[kRoadLengthAt]), lengthLow);
        QCOMPARE(int(after.bytes()[kRoadLengthAt + 1]), lengthHigh);
        for (int row = 0; row < finish; ++row)
            QVERIFY2(after.RoadRow(row) == before.RoadRow(row), qPrintable(QString::number(row)));
        for (int row = finish; row <= kLastRoadRow; ++row)
            QVERIFY2(after.RoadRow(row) == (row % 2 == 0 ? 15 : 20),
                     qPrintable(QString::number(row)));
        for (int i = 0; i < kRowsAt; ++i) {
            if (i != kRoadLengthAt && i != kRoadLengthAt + 1)
                QVERIFY2(after.bytes()[i] == before.bytes()[i], qPrintable(QString::number(i)));
        }

        // A second save finds the same finish and writes the same road.
        RoadImage again = after;
        QCOMPARE(CompleteFinish(again), finish);
        QVERIFY(again == after);
    }

    // ---- Palette normalisation ---------------------------------------------------------

    void normaliseEveryPaletteByte_data() {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("normal");

        QTest::newRow("138: bit 7, red, bits 3-5 blue") << 138 << 18;
        QTest::newRow("71: bright white, bits 3-5 empty") << 71 << 127;
        QTest::newRow("255: every bit") << 255 << 127;
        QTest::newRow("128: bit 7 only") << 128 << 0;
        QTest::newRow("56: bits 3-5 only") << 56 << 0;
        QTest::newRow("200: bits 7, 6 and 3") << 200 << 64;
        QTest::newRow("well-formed bright yellow") << 118 << 118;
        QTest::newRow("well-formed dim cyan") << 45 << 45;
    }

    // Every byte of the image holds the loaded value, so the palette's edges are tested too:
    // bytes 41 and 262 must keep it, bytes 42 and 261 must change.
    void normaliseEveryPaletteByte() {
        QFETCH(int, loaded);
        QFETCH(int, normal);

        RoadImage image;
        image.bytes().fill(static_cast<Byte>(loaded));
        NormalisePalette(image);

        for (int i = 0; i < kImageSize; ++i) {
            const bool inPalette = i >= kPaletteAt && i < kRowsAt;
            QVERIFY2(image.bytes()[i] == (inPalette ? normal : loaded),
                     qPrintable(QStringLiteral("byte %1 is %2").arg(i).arg(image.bytes()[i])));
        }
        RoadImage twice = image;
        NormalisePalette(twice);
        QVERIFY(twice == image);
    }

    void normaliseEachCellOnItsOwn() {
        RoadImage image = NewRoad();
        const Byte loaded[] = {71, 138, 255, 9, 200};
        for (int k = 0; k < kCellsPerRow; ++k)
            image.PaletteCell(7, k) = loaded[k];
        image.PaletteCell(0, 0) = 138;
        image.PaletteCell(43, 4) = 71;
        // Odd values elsewhere stay as loaded.
        image.SetRoadLength(0xFFFF);
        image.TextColour(0) = 0xC3;
        image.TextColour(7) = 7;
        image.TimeMinutes() = 0x8F;
        image.TimeUnits() = 71;
        image.RoadRow(0) = 138;
        image.RoadRow(kLastRoadRow) = 71;

        RoadImage expected = image;
        const Byte normal[] = {127, 18, 127, 9, 64};
        for (int k = 0; k < kCellsPerRow; ++k)
            expected.PaletteCell(7, k) = normal[k];
        expected.PaletteCell(0, 0) = 18;
        expected.PaletteCell(43, 4) = 127;

        NormalisePalette(image);
        QCOMPARE(ImageBytes(image), ImageBytes(expected));
    }

    // A load: the bytes read take the road's place, odd values and all, and their palette is
    // normalised; after a failed read the road keeps what it held, its palette normalised too.
    void loadReplacesTheRoadAndNormalisesItsPalette_data() {
        QTest::addColumn<bool>("readGiven");
        QTest::newRow("a road read") << true;
        QTest::newRow("a failed read") << false;
    }

    void loadReplacesTheRoadAndNormalisesItsPalette() {
        QFETCH(bool, readGiven);
        RoadImage before = NewRoad();
        before.PaletteCell(5, 0) = 200;
        before.RoadRow(200) = 35;
        RoadImage read = NewRoad();
        read.PaletteCell(7, 1) = 138;
        read.RoadRow(300) = 7;
        read.SetRoadLength(0xFFFF);

        RoadImage road = before;
        LoadRoad(road, readGiven ? std::optional(read.bytes()) : std::nullopt);

        RoadImage expected = readGiven ? read : before;
        if (readGiven)
            expected.PaletteCell(7, 1) = 18;
        else
            expected.PaletteCell(5, 0) = 64;
        QCOMPARE(ImageBytes(road), ImageBytes(expected));
    }

    // ---- Reading -----------------------------------------------------------------------

    void readBySize_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one short") << 1023;
        QTest::newRow("exact") << 1024;
        QTest::newRow("one over") << 1025;
        QTest::newRow("double") << 2048;
    }

    void readBySize() {
        QFETCH(int, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("x.bin");
        const QByteArray content = Pattern(size);
        QVERIFY(PutFile(path, content));

        const auto read = ReadRoadFile(path);
        if (size != kImageSize) {
            QVERIFY(!read);
            return;
        }
        QVERIFY(read);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read->data()), kImageSize), content);
    }

    void readFollowsLinkToRoadFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray content = Pattern(kImageSize, 3);
        QVERIFY(PutFile(dir.filePath("real.bin"), content));
        QVERIFY(QFile::link(dir.filePath("real.bin"), dir.filePath("link.bin")));

        const auto read = ReadRoadFile(dir.filePath("link.bin"));
        QVERIFY(read);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read->data()), kImageSize), content);
    }

    void readRefusesWhatIsNoFile_data() {
        QTest::addColumn<Target>("target");
        QTest::newRow("missing") << Target::Nothing;
        QTest::newRow("folder named x.bin") << Target::Folder;
        QTest::newRow("FIFO named x.bin") << Target::Fifo;
        QTest::newRow("link to a FIFO") << Target::LinkToAFifo;
        QTest::newRow("dangling link") << Target::DanglingLink;
        QTest::newRow("device") << Target::Device;
    }

    void readRefusesWhatIsNoFile() {
        QFETCH(Target, target);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = MakeTarget(dir, target, {});
        QVERIFY(!path.isEmpty());

        bool hung = false;
        const auto read = ReadWatched(ReadRoadFile, path, hung);
        QVERIFY2(!hung, "the read blocked");
        QVERIFY(!read);
    }

    // Why a path gave no road, the size it reports (the file's size when it is a regular
    // file, else -1) and the system's words for a failed call. Only a regular file of 1024
    // bytes, or a link to one, gives the bytes.
    void readReason_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("contentSize");
        QTest::addColumn<FileError>("error");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("reason");

        const QString missing = "No such file or directory";
        QTest::newRow("missing") << Target::Nothing << 0 << FileError::Missing << qint64(-1)
                                 << missing;
        QTest::newRow("dangling link")
            << Target::DanglingLink << 0 << FileError::Missing << qint64(-1) << missing;
        QTest::newRow("a path through a file")
            << Target::PathThroughAFile << 0 << FileError::Missing << qint64(-1)
            << "Not a directory";
        QTest::newRow("in a missing folder")
            << Target::InAMissingFolder << 0 << FileError::Missing << qint64(-1) << missing;
        QTest::newRow("a loop of links") << Target::LoopOfLinks << 0 << FileError::Unreadable
                                         << qint64(-1) << "Too many levels of symbolic links";
        // As the system refuses a read of one, and a write of one is refused.
        QTest::newRow("folder") << Target::Folder << 0 << FileError::Unreadable << qint64(-1)
                                << "Is a directory";
        QTest::newRow("FIFO") << Target::Fifo << 0 << FileError::NotRegularFile << qint64(-1)
                              << QString();
        QTest::newRow("link to a FIFO")
            << Target::LinkToAFifo << 0 << FileError::NotRegularFile << qint64(-1) << QString();
        QTest::newRow("device") << Target::Device << 0 << FileError::NotRegularFile << qint64(-1)
                                << QString();
        QTest::newRow("0 bytes") << Target::File << 0 << FileError::WrongSize << qint64(0)
                                 << QString();
        QTest::newRow("1023 bytes")
            << Target::File << 1023 << FileError::WrongSize << qint64(1023) << QString();
        QTest::newRow("1025 bytes")
            << Target::File << 1025 << FileError::WrongSize << qint64(1025) << QString();
        QTest::newRow("no permission to read")
            << Target::FileWithoutPermission << kImageSize << FileError::Unreadable
            << qint64(kImageSize) << "Permission denied";
        QTest::newRow("in a folder that may not be searched")
            << Target::FileInALockedFolder << kImageSize << FileError::Unreadable << qint64(-1)
            << "Permission denied";
        // Measured by what a read gives, not by the 0 the system tells beforehand.
        QFile untold("/proc/version");
        QVERIFY(untold.open(QIODevice::ReadOnly));
        const qint64 untoldSize = untold.readAll().size();
        QVERIFY(untoldSize > 0 && untoldSize < kImageSize);
        QTest::newRow("a file whose size is known only by reading it")
            << Target::FileOfUntoldSize << 0 << FileError::WrongSize << untoldSize << QString();
        QTest::newRow("a road file")
            << Target::File << kImageSize << FileError::None << qint64(kImageSize) << QString();
        QTest::newRow("link to a road file") << Target::LinkToAFile << kImageSize << FileError::None
                                             << qint64(kImageSize) << QString();
    }

    void readReason() {
        QFETCH(Target, target);
        QFETCH(int, contentSize);
        QFETCH(FileError, error);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (::geteuid() == 0 && target == Target::FileWithoutPermission)
            QSKIP("root reads a file of mode 000 anyway; run as another user to test this");
        if (::geteuid() == 0 && target == Target::FileInALockedFolder)
            QSKIP("root searches a folder of mode 000 anyway; run as another user to test this");
        const QByteArray content = Pattern(contentSize, 9);
        const QByteArray lockedFolder = QFile::encodeName(dir.filePath(kLockedFolder));
        const auto unlock =
            qScopeGuard([&lockedFolder] { ::chmod(lockedFolder.constData(), 0700); });
        const QString path = MakeTarget(dir, target, content);
        QVERIFY(!path.isEmpty());

        bool hung = false;
        const RoadFileRead read = ReadWatched(ReadRoadFileWithReason, path, hung);
        QVERIFY2(!hung, "the read blocked");
        QCOMPARE(read.error, error);
        QCOMPARE(read.size, size);
        QCOMPARE(read.reason, reason);
        QCOMPARE(read.bytes.has_value(), error == FileError::None);
        if (read.bytes)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.bytes->data()), kImageSize),
                     content);
    }

    void readRefusesUnreadableFile() {
        if (::geteuid() == 0)
            QSKIP("root reads a file of mode 000 anyway; run as another user to test this");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("x.bin");
        QVERIFY(PutFile(path, Pattern(kImageSize)));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        QVERIFY(!ReadRoadFile(path));
    }

    // A regular file that changes between two reads of the loop, as when another program
    // saves over it in place: shrunk, emptied, or grown, before the loop has reached its end
    // or once it has. Its bytes are no version of the file, so nothing of it is taken, cut
    // short or run on, and the reason says what happened, with the size it told when it was
    // opened. Read with a road's limit and with a text's, through both readers.
    void readOfAFileThatChangesWhileItIsRead_data() {
        QTest::addColumn<bool>("text"); // at most kTextLimit bytes, else exactly a road's 1024
        QTest::addColumn<int>("size");  // when it is opened
        QTest::addColumn<int>("readFirst");
        QTest::addColumn<int>("changedSize");
        QTest::addColumn<FileError>("error");
        QTest::addColumn<QString>("reason");

        const QString shrank = "it shrank while being read";
        const QString grew = "it grew while being read";
        const auto row = [](const char* name, bool text, int size, int readFirst, int changed,
                            FileError error, const QString& reason) {
            QTest::newRow(name) << text << size << readFirst << changed << error << reason;
        };
        row("a road that shrinks", false, kImageSize, 100, 600, FileError::Unreadable, shrank);
        row("a road emptied", false, kImageSize, 100, 0, FileError::Unreadable, shrank);
        row("a road that grows", false, kImageSize, 100, 2000, FileError::Unreadable, grew);
        row("a road that grows by a byte once read whole", false, kImageSize, kImageSize,
            kImageSize + 1, FileError::Unreadable, grew);
        row("a road unchanged, read in two pieces", false, kImageSize, 100, kImageSize,
            FileError::None, {});
        row("a text that shrinks", true, 3000, 500, 1000, FileError::Unreadable, shrank);
        row("a text that grows", true, 3000, 500, 3500, FileError::Unreadable, grew);
        row("a text that grows past the limit", true, 3000, 500, kTextLimit + 1000,
            FileError::Unreadable, grew);
        row("a text unchanged, read in two pieces", true, 3000, 500, 3000, FileError::None, {});
    }

    void readOfAFileThatChangesWhileItIsRead() {
        QFETCH(bool, text);
        QFETCH(int, size);
        QFETCH(int, readFirst);
        QFETCH(int, changedSize);
        QFETCH(FileError, error);
        QFETCH(QString, reason);
        const SizeLimit limit = text ? SizeLimit{SizeRule::AtMost, kTextLimit}
                                     : SizeLimit{SizeRule::Exactly, kImageSize};
        for (const bool pipesToo : {false, true}) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            const QString path = dir.filePath("x.bin");
            const QByteArray content = Pattern(size, 5);
            QVERIFY(PutFile(path, content));

            const ReadThrough through = ChangedAfter(path, readFirst, changedSize);
            const FileRead read = pipesToo ? ReadRegularFileOrPipe(path, limit, through)
                                           : ReadRegularFile(path, limit, through);
            QCOMPARE(read.error, error);
            QCOMPARE(read.reason, reason);
            QCOMPARE(read.size, qint64(size));
            QCOMPARE(read.bytes.has_value(), error == FileError::None);
            if (read.bytes)
                QCOMPARE(*read.bytes, content);
        }
    }

    // A FIFO given to a reader that takes pipes is read as cat reads it: waited on until its
    // writer opens it, however late, then read to its end, and no further than a byte past
    // the limit, so that a writer that goes on is cut off rather than left waiting. Each case
    // runs many times, the writer opening the FIFO after the reader has started waiting.
    void aFifoIsWaitedOnForItsWriter_data() {
        QTest::addColumn<int>("written"); // bytes the writer sends; -1: it goes on and on
        QTest::addColumn<int>("delay");   // ms before the writer opens the FIFO
        QTest::addColumn<FileError>("error");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("more");
        const auto row = [](const char* name, int written, int delay, FileError error, qint64 size,
                            bool more = false) {
            QTest::newRow(name) << written << delay << error << size << more;
        };
        row("a road, its writer opening at once", kImageSize, 0, FileError::None, kImageSize);
        row("a road, its writer 50 ms late", kImageSize, 50, FileError::None, kImageSize);
        row("a road, its writer 120 ms late", kImageSize, 120, FileError::None, kImageSize);
        row("a byte short, its writer 50 ms late", kImageSize - 1, 50, FileError::WrongSize,
            kImageSize - 1);
        row("nothing, its writer 50 ms late and gone", 0, 50, FileError::WrongSize, 0);
        row("an endless writer 50 ms late, cut off", -1, 50, FileError::WrongSize, kImageSize,
            true);
    }

    void aFifoIsWaitedOnForItsWriter() {
        QFETCH(int, written);
        QFETCH(int, delay);
        QFETCH(FileError, error);
        QFETCH(qint64, size);
        QFETCH(bool, more);
        // A writer cut off gets EPIPE from write(), not a signal that ends the test.
        const auto previous = ::signal(SIGPIPE, SIG_IGN);
        const auto restore = qScopeGuard([previous] { ::signal(SIGPIPE, previous); });
        const QByteArray content = Pattern(written < 0 ? 4096 : written, 4);
        for (int run = 0; run < 10; ++run) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            const QString path = dir.filePath("pipe");
            QVERIFY(MakeFifo(path));
            auto writer = std::async(std::launch::async, [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                return WriteToFifo(path, content, written < 0);
            });
            bool hung = false;
            const FileRead read = ReadWatched(ReadRoadOrPipe, path, hung);
            if (writer.wait_for(10s) == std::future_status::timeout) {
                // A writer left waiting for a reader: one comes and goes, and it ends.
                const int fd =
                    ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                QFAIL("the writer was left waiting for a reader");
            }
            QVERIFY2(!hung, "the read never ended");
            QVERIFY(writer.get());
            QCOMPARE(read.error, error);
            QCOMPARE(read.size, size);
            QCOMPARE(read.moreThanSize, more);
            if (error == FileError::None)
                QCOMPARE(*read.bytes, content);
        }
    }

    // ---- Writing -----------------------------------------------------------------------

    void writeNewFile_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("umask 022") << 022 << 0644;
        QTest::newRow("umask 002") << 002 << 0664;
        QTest::newRow("umask 077") << 077 << 0600;
    }

    void writeNewFile() {
        QFETCH(int, mask);
        QFETCH(int, mode);
        const mode_t previous = ::umask(static_cast<mode_t>(mask));
        const auto restore = qScopeGuard([previous] { ::umask(previous); });
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("x.bin");
        const RoadImage image = PatternImage(1);

        QVERIFY(WriteRoadFile(path, image));
        QCOMPARE(FileBytes(path), ImageBytes(image));
        QVERIFY(S_ISREG(ModeOf(path)));
        QCOMPARE(int(ModeOf(path) & 07777), mode);
    }

    void writeOverLongerFileLeavesOnlyTheRoad() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("x.bin");
        QVERIFY(PutFile(path, Pattern(2048, 5)));
        const RoadImage image = PatternImage(2);

        QVERIFY(WriteRoadFile(path, image));
        QCOMPARE(QFileInfo(path).size(), qint64(kImageSize));
        const auto read = ReadRoadFile(path);
        QVERIFY(read);
        QVERIFY(*read == image.bytes());
    }

    void writeKeepsModeOfExistingFile_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("0600") << 0600;
        QTest::newRow("0664") << 0664;
        QTest::newRow("0604") << 0604;
    }

    void writeKeepsModeOfExistingFile() {
        QFETCH(int, mode);
        const mode_t previous = ::umask(022);
        const auto restore = qScopeGuard([previous] { ::umask(previous); });
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("x.bin");
        QVERIFY(PutFile(path, Pattern(kImageSize, 4)));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0);
        const RoadImage image = NewRoad();

        QVERIFY(WriteRoadFile(path, image));
        QCOMPARE(FileBytes(path), ImageBytes(image));
        QCOMPARE(int(ModeOf(path) & 07777), mode);
    }

    void writeThroughLinkKeepsLink() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString real = dir.filePath("real.bin");
        const QString link = dir.filePath("link.bin");
        QVERIFY(PutFile(real, Pattern(kImageSize, 6)));
        QVERIFY(QFile::link(real, link));
        const RoadImage image = NewRoad();

        QVERIFY(WriteRoadFile(link, image));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(FileBytes(real), ImageBytes(image));
    }

    void writeRefusesWhatIsNoFile_data() {
        QTest::addColumn<Target>("target");
        QTest::newRow("missing folder") << Target::InAMissingFolder;
        QTest::newRow("folder named x.bin") << Target::Folder;
        QTest::newRow("FIFO named x.bin") << Target::Fifo;
        QTest::newRow("a loop of links") << Target::LoopOfLinks;
    }

    void writeRefusesWhatIsNoFile() {
        QFETCH(Target, target);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = MakeTarget(dir, target, {});
        QVERIFY(!path.isEmpty());
        const mode_t typeBefore = ModeOf(path) & S_IFMT;

        QVERIFY(!WriteRoadFile(path, NewRoad()));
        QCOMPARE(ModeOf(path) & S_IFMT, typeBefore);
        if (target == Target::InAMissingFolder)
            QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
    }

    void failedWriteInReadOnlyFolderKeepsOldFile() {
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder anyway; run as another user to test this");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("x.bin");
        const QByteArray old = Pattern(kImageSize, 7);
        QVERIFY(PutFile(path, old));
        const QByteArray folder = QFile::encodeName(dir.path());
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
        const auto restore = qScopeGuard([folder] { ::chmod(folder.constData(), 0755); });

        QVERIFY(!WriteRoadFile(path, NewRoad()));
        QCOMPARE(FileBytes(path), old);
    }

    // The one failure that only shows once the data reach the disk.
    void failedWriteOnFullDiskKeepsOldFile() {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=8k") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        const auto unmount = qScopeGuard([mountPoint] { ::umount(mountPoint.constData()); });

        const QString path = dir.filePath("x.bin");
        const QByteArray old = Pattern(kImageSize, 8);
        QVERIFY(PutFile(path, old));

        {
            const int fd = ::open(QFile::encodeName(dir.filePath("fill")).constData(),
                                  O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            const QByteArray chunk(512, 'f');
            while (::write(fd, chunk.constData(), chunk.size()) > 0) {
            }
            ::close(fd);
        }
        struct statvfs space;
        QVERIFY(::statvfs(mountPoint.constData(), &space) == 0);
        QCOMPARE(space.f_bavail, fsblkcnt_t(0));

        QVERIFY(!WriteRoadFile(path, NewRoad()));
        QCOMPARE(FileBytes(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"fill", "x.bin"}));
    }
};

QTEST_GUILESS_MAIN(RoadFileTest)
#include "road_file_test.moc"
