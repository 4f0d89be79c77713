#include "standard_streams.h"

#include "file_error.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brevalt {

namespace {

// The first failure of the buffered text output, as an errno value; 0 while there is none.
int printFailure = 0;

} // namespace

FileRead ReadStandardInput(SizeLimit limit) {
    return ReadStream(fileno(stdin), limit);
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
