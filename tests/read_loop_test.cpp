// The loop that gathers a file's bytes, driven by a scripted file: reads that deliver the
// bytes in pieces, are interrupted, fail, end early, or would go on past the bound.

#include "read_loop.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

using namespace brevalt;

namespace {

// One answer of the scripted file: some bytes, end of file, or a failure with its errno.
struct ReadStep {
    int bytes = 0;
    int error = 0;
};
using ReadSteps = QList<ReadStep>;

ReadStep Deliver(int bytes) {
    return {bytes, 0};
}
ReadStep EndOfFile() {
    return {0, 0};
}
ReadStep Failure(int error) {
    return {0, error};
}

// The file's byte at `offset`: every position differs from its neighbours, so a byte put in
// the wrong place shows.
char PatternByte(std::size_t offset) {
    return static_cast<char>((offset * 37 + 11) & 0xFF);
}

// The bound of every gathering here: a road's size and one byte more, as a road is read.
constexpr qint64 kMost = 1025;

// Answers each read with the next step of its script, as POSIX read() would: a delivery fills
// at most what was asked for, a failure sets errno, and nothing else touches errno, so an
// errno left over from an earlier interrupted call is still there at end of file. A read
// after the script has ended, or one asking for more than the bound has left, is a fault of
// the loop, and throws so that no faulty loop can go on for ever.
class ScriptedFile {
  public:
    explicit ScriptedFile(ReadSteps steps) : steps_(std::move(steps)) {}

    std::ptrdiff_t Read(char* buffer, std::size_t size) {
        if (calls_ >= steps_.size())
            throw std::logic_error("read again after the script ended");
        if (size > std::size_t(kMost) - offset_)
            throw std::logic_error("asked for more than the bound has left");
        const ReadStep step = steps_[calls_++];
        if (step.error != 0) {
            errno = step.error;
            return -1;
        }
        const std::size_t n = std::min<std::size_t>(std::size_t(step.bytes), size);
        for (std::size_t i = 0; i < n; ++i)
            buffer[i] = PatternByte(offset_ + i);
        offset_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

    qsizetype calls() const { return calls_; }

  private:
    ReadSteps steps_;
    qsizetype calls_ = 0;
    std::size_t offset_ = 0;
};

} // namespace

Q_DECLARE_METATYPE(ReadSteps)

class ReadLoopTest : public QObject {
    Q_OBJECT

  private slots:
    // Each case is the script of one file, how many bytes come back and the errno of a failed
    // read; every step of the script is used, and no read is made after it.
    void readLoop_data() {
        QTest::addColumn<ReadSteps>("steps");
        QTest::addColumn<int>("gathered");
        QTest::addColumn<int>("error");

        QTest::newRow("all 1024 bytes at once, then end of file")
            << ReadSteps{Deliver(1024), EndOfFile()} << 1024 << 0;
        QTest::newRow("in four pieces")
            << ReadSteps{Deliver(1), Deliver(511), Deliver(500), Deliver(12), EndOfFile()} << 1024
            << 0;
        QTest::newRow("byte by byte")
            << ReadSteps(1024, Deliver(1)) + ReadSteps{EndOfFile()} << 1024 << 0;
        QTest::newRow("interrupted before the first byte")
            << ReadSteps{Failure(EINTR), Deliver(1024), EndOfFile()} << 1024 << 0;
        QTest::newRow("interrupted twice between pieces")
            << ReadSteps{Deliver(100), Failure(EINTR), Failure(EINTR), Deliver(924), EndOfFile()}
            << 1024 << 0;

        QTest::newRow("short, then end of file")
            << ReadSteps{Deliver(1000), EndOfFile()} << 1000 << 0;
        QTest::newRow("end of file at once") << ReadSteps{EndOfFile()} << 0 << 0;
        QTest::newRow("interrupted, short, then end of file")
            << ReadSteps{Failure(EINTR), Deliver(500), EndOfFile()} << 500 << 0;

        QTest::newRow("the bound reached at once: no read after it")
            << ReadSteps{Deliver(1025)} << 1025 << 0;
        QTest::newRow("the bound reached in pieces, the last larger than what is left")
            << ReadSteps{Deliver(1000), Deliver(1000)} << 1025 << 0;
        QTest::newRow("an endless source, byte by byte")
            << ReadSteps(1025, Deliver(1)) << 1025 << 0;

        QTest::newRow("I/O error at once") << ReadSteps{Failure(EIO)} << 0 << EIO;
        QTest::newRow("I/O error after some bytes")
            << ReadSteps{Deliver(600), Failure(EIO)} << 600 << EIO;
        QTest::newRow("interrupted, then an I/O error")
            << ReadSteps{Failure(EINTR), Failure(EIO)} << 0 << EIO;
        QTest::newRow("would block") << ReadSteps{Failure(EAGAIN)} << 0 << EAGAIN;
    }

    void readLoop() {
        QFETCH(ReadSteps, steps);
        QFETCH(int, gathered);
        QFETCH(int, error);
        ScriptedFile file(steps);
        errno = 0;

        Gathered result;
        try {
            result = GatherBytes(
                [&file](char* buffer, std::size_t size) { return file.Read(buffer, size); }, kMost);
        } catch (const std::logic_error& fault) {
            QFAIL(fault.what());
        }

        QCOMPARE(file.calls(), steps.size());
        QCOMPARE(result.bytes.size(), gathered);
        QCOMPARE(result.error, error);
        for (qsizetype i = 0; i < result.bytes.size(); ++i)
            QVERIFY2(result.bytes[i] == PatternByte(i),
                     qPrintable(QStringLiteral("byte %1 is %2, expected %3")
                                    .arg(i)
                                    .arg(int(result.bytes[i]))
                                    .arg(int(PatternByte(i)))));
    }
};

QTEST_GUILESS_MAIN(ReadLoopTest)
#include "read_loop_test.moc"
