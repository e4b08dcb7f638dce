// The deviation colour file: seven 32-bit little-endian records, 28 bytes.
#pragma once

#include "colours/Colour.h"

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

// The user's own copy of the colours, where the desktop keeps the program's
// settings ($XDG_CONFIG_HOME/<application name>/dunacl.cl, normally
// ~/.config/ORVET-DUNA/dunacl.cl), so that the colours follow the user into
// every folder the program is started from. Empty when the system names no
// such place.
QString UserColourFilePath();

// Writes colours[1..7] as a fresh 28-byte file at path, as one step: a
// write that fails keeps the previous copy whole. Creates the folder.
// Returns an empty text or the I/O error text.
QString SaveUserColourFile(const QString& path, const TDevColors& colours);

// The colours at start-up: the colour file of the current directory when
// there is one, whatever it holds (its outcome is returned as
// LoadColourFile gives it). When there is none, the user's copy: only a
// whole copy is taken (Loaded, UserCopy set); a missing, unreadable or short
// copy counts as no copy at all. With neither, the outcome is NotFound and
// colours take the default palette: the user is asked to confirm the
// colours, and black bands confirmed by OK would leave E and jE black on
// black. A damaged file of the current directory is not "none": its
// records read in full are kept, the others stay as they were.
struct TStartupColours {
    TColourLoad Load;
    bool UserCopy = false; // the colours came from the user's copy
};
TStartupColours LoadStartupColours(const QString& localPath, const QString& userPath, TDevColors& colours);

} // namespace Duna::Shell
