#pragma once

// Where brevalt-road reads its roads and texts and writes its outputs: a path, or "-" for
// standard input where something is read and standard output where something is written.
// Every command goes through these, so "-" means the same everywhere.

#include "file_reading.h"
#include "file_writing.h"
#include "road_file.h"

#include <QByteArray>
#include <QString>

namespace brevalt {

// The longest road text read. A dump is about 12 KB, so this leaves room for any comments a
// hand adds, while a wrong file or an endless pipe is refused before it fills the memory.
inline constexpr qint64 kMaxRoadTextSize = 1 << 20;
inline constexpr SizeLimit kRoadTextSize{SizeRule::AtMost, kMaxRoadTextSize};

// The name an error line gives an input or an output: the path, or "standard input" and
// "standard output" for "-".
QString InputName(const QString& name);
QString OutputName(const QString& name);

// A road from a file, as a load reads it, or from a pipe: "-" for standard input, or a pipe
// given by name such as `<(git show A:r.bin)`. A pipe too must hold exactly 1024 bytes, and is
// read no further than one byte past them.
RoadFileRead ReadRoadInput(const QString& name);

// A road text from a file or a pipe, as above; at most kMaxRoadTextSize bytes.
FileRead ReadTextInput(const QString& name);

// Writes to a file as a save does, whole or not at all, or for "-" to standard output.
FileWrite WriteOutput(const QString& name, const QByteArray& bytes);

} // namespace brevalt
