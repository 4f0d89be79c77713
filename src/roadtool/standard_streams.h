#pragma once

// Standard input and output as brevalt-road reads and writes them in place of a file ("-"),
// each failure with what the failing call said.

#include "file_reading.h"

#include <QByteArray>
#include <QString>

namespace brevalt {

// Standard input up to its end, but no further than one byte past what `limit` takes: an
// endless stream stops at once.
FileRead ReadStandardInput(SizeLimit limit);

// Writes `bytes` to standard output straight away, after any text printed before them, and
// gives why they did not all get there ("No space left on device"), or an empty text.
QString WriteStandardOutput(const QByteArray& bytes);

// Text for standard output, buffered; the first failure is kept for FinishStandardOutput.
void PrintToStandardOutput(const QByteArray& text);

// Sends what PrintToStandardOutput buffered and gives why some of it did not get there, or an
// empty text.
QString FinishStandardOutput();

} // namespace brevalt
