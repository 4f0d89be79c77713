/*
 * Starts a program with the probe preloaded, times it until its first line of output, and when
 * that line is "shown" records the time and the resident memory at that moment. It then closes the
 * child's input, which lets the probe end the program, and kills the program if it does not end in
 * time.
 */
#include "program_start.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace brevalt {

namespace {

// Bounds, in milliseconds, each wait: for output, for the exit, and for the exit after a kill.
constexpr int kPatienceMs = 10000;

// The process's resident set, from its status in /proc; 0 if it cannot be read.
long ResidentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // readLine gives an empty array at the end of the file, which ends the loop. For "VmRSS:
    // 1234 kB", mid(6), trimmed and split leave "1234"; a line with no number reads as 0.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

} // namespace

std::optional<ProgramStart> StartToWindowShown(const QString& program, const QString& probe) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), probe);
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    QByteArray said;
    // Output may come in pieces, so reading stops at the first newline, or when nothing arrives
    // within the patience, as when the start failed.
    while (!said.contains('\n') && child.waitForReadyRead(kPatienceMs))
        said += child.readAllStandardOutput();
    // Taken before the memory is read, so that read is not timed.
    const double millis = timer.nsecsElapsed() / 1e6;
    std::optional<ProgramStart> start;
    if (said.startsWith("shown\n"))
        start = ProgramStart{millis, ResidentKb(child.processId())};

    // End of input is what the probe waits for before it exits.
    child.closeWriteChannel();
    if (!child.waitForFinished(kPatienceMs)) {
        child.kill();
        child.waitForFinished(kPatienceMs);
    }
    return start;
}

} // namespace brevalt
