// The deviation colour file: seven 32-bit little-endian records, 28 bytes.
#pragma once

#include "Ui.h"

#include <QString>

#include <array>

namespace Duna::Shell {

using TDevColors = std::array<Platform::TColor, 8>; // 1..7 used

struct TColourLoad {
    enum Outcome { Loaded, NotFound, ReadError } Result = Loaded;
    QString Error; // ReadError: the I/O error text, e.g. "Read beyond end of file"
};

// Reads the first 28 bytes of path into colours[1..7]. Missing or not
// readable at all: NotFound, colours unchanged. Shorter than 28 bytes or a
// read that fails: ReadError; the colours read in full are stored, the
// others keep their values.
TColourLoad LoadColourFile(const QString& path, TDevColors& colours);

// Writes colours[1..7] over the first 28 bytes of path, creating it when it
// does not exist and keeping any bytes beyond the 28th. Returns an empty
// text, or the I/O error text when it cannot be written.
QString SaveColourFile(const QString& path, const TDevColors& colours);

} // namespace Duna::Shell
