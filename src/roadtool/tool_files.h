#pragma once

// Where brevalt-road reads its roads and writes its outputs: a path, or "-" for standard
// input where something is read and standard output where something is written. Every
// command goes through these, so "-" means the same everywhere.

#include "road_file.h"
#include "text_file.h"

#include <QByteArray>
#include <QString>

namespace brevalt {

// The name an error line gives an input or an output: the path, or "standard input" and
// "standard output" for "-".
QString InputName(const QString& name);
QString OutputName(const QString& name);

// A road from a file, as a load reads it, or for "-" from standard input read to its end,
// which must then hold exactly 1024 bytes too.
RoadFileRead ReadRoadInput(const QString& name);

// A road text from a file, or for "-" from standard input read to its end; either at most
// kMaxRoadTextSize bytes.
TextFileRead ReadTextInput(const QString& name);

// Writes to a file as a save does, whole or not at all, or for "-" to standard output.
FileWrite WriteOutput(const QString& name, const QByteArray& bytes);

} // namespace brevalt
