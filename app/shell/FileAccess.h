// What the shell's two files share: the I/O error text the user sees and a
// write that is checked to the end.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Duna::Shell {

// The system's text for the file's last error, or fallback where the system
// has none.
QString ErrorText(const QFile& file, const char* fallback);

// Writes data at the file's position, then flushes and closes it. Returns
// an empty text, or the error text of the first step that failed: a short
// write, a flush or a close (a full disk often shows only there).
QString WriteAndClose(QFile& file, const QByteArray& data);

} // namespace Duna::Shell
