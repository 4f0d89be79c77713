#pragma once

// Standard input and output as brevalt-road reads and writes them in place of a file ("-"),
// each failure with what the failing call said.

#include <QByteArray>
#include <QString>

namespace brevalt {

struct StreamRead {
    QByteArray bytes; // the first keepAtMost bytes
    qint64 size = 0;  // every byte up to the end, kept or not
    QString reason;   // why reading stopped before the end ("Is a directory"); empty if it did not
};

// Reads standard input to its end, keeping at most `keepAtMost` bytes but counting them all,
// so that a stream of any length can be measured without being held.
StreamRead ReadStandardInput(qint64 keepAtMost);

// Writes `bytes` to standard output straight away, after any text printed before them, and
// gives why they did not all get there ("No space left on device"), or an empty text.
QString WriteStandardOutput(const QByteArray& bytes);

// Text for standard output, buffered; the first failure is kept for FinishStandardOutput.
void PrintToStandardOutput(const QByteArray& text);

// Sends what PrintToStandardOutput buffered and gives why some of it did not get there, or an
// empty text.
QString FinishStandardOutput();

} // namespace brevalt
