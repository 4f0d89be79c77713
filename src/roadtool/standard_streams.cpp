#include "standard_streams.h"

#include "regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brevalt {

namespace {

// The first failure of the buffered text output, as an errno value; 0 while there is none.
int printFailure = 0;

} // namespace

StreamRead ReadStandardInput(qint64 keepAtMost) {
    StreamRead read;
    QFile input;
    // Unbuffered: Qt reads the descriptor itself and says why a read failed.
    if (!input.open(fileno(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::DontCloseHandle)) {
        read.reason = input.errorString();
        return read;
    }
    char chunk[65536];
    for (;;) {
        const qint64 n = input.read(chunk, sizeof chunk);
        if (n < 0) {
            read.reason = input.errorString();
            return read;
        }
        if (n == 0)
            return read;
        const qint64 room = keepAtMost - read.bytes.size();
        if (room > 0)
            read.bytes.append(chunk, std::min(n, room));
        read.size += n;
    }
}

QString WriteStandardOutput(const QByteArray& bytes) {
    // Text printed before goes first; whether it arrived is FinishStandardOutput's to say.
    std::fflush(stdout);
    QFile output;
    if (!output.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle))
        return output.errorString();
    if (output.write(bytes) != bytes.size() || !output.flush())
        return output.errorString();
    return {};
}

void PrintToStandardOutput(const QByteArray& text) {
    const auto size = static_cast<std::size_t>(text.size());
    if (std::fwrite(text.constData(), 1, size, stdout) != size && printFailure == 0)
        printFailure = errno != 0 ? errno : EIO;
}

QString FinishStandardOutput() {
    if (std::fflush(stdout) != 0 && printFailure == 0)
        printFailure = errno != 0 ? errno : EIO;
    if (printFailure == 0 && std::ferror(stdout))
        printFailure = EIO;
    return printFailure != 0 ? SystemErrorText(printFailure) : QString();
}

} // namespace brevalt
