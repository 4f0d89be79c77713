#pragma once

// A program run as a shell runs it, for the tests of the executables: its exit, its standard
// output and its standard error, with no display in its environment, which none of the
// command lines tested needs.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>

namespace brevalt::testing {

struct Outcome {
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The test's own environment without what would name a display.
inline QProcessEnvironment EnvironmentWithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

// Writes `input` to the started `process`, closes its standard input and waits for its end,
// bounded for a hang only, far above any real run; a hung process is killed, with its process
// group when it runs in one of its own.
inline Outcome Finish(QProcess& process, const QByteArray& input = {},
                      bool ownProcessGroup = false) {
    // The program may stop reading early; what it left unread is of no interest.
    process.write(input);
    process.closeWriteChannel();
    Outcome outcome;
    outcome.finished = process.waitForFinished(60000);
    if (!outcome.finished) {
        if (ownProcessGroup)
            ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        else
            process.kill();
        process.waitForFinished();
    }
    outcome.crashed = process.exitStatus() != QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

} // namespace brevalt::testing
