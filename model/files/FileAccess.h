// What the shell's files share: the I/O error text the user sees, a write
// that is checked to the end, and a file replaced as one step.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Duna::Shell {

// The system's text for the file's last error, or fallback where the system
// has none: an empty text would leave the user a blank message box.
QString ErrorText(const QFile& file, const char* fallback);

// Writes data at the file's position, then flushes and closes it. Returns
// an empty text, or the error text of the first step that failed: a short
// write, a flush or a close (a full disk often shows only there).
QString WriteAndClose(QFile& file, const QByteArray& data);

// Replaces the file at path with data as one step (QSaveFile): a write that
// fails half way leaves the old file as it was. Creates the file's folder
// when it is missing. Returns an empty text or the error text.
QString ReplaceFile(const QString& path, const QByteArray& data);

} // namespace Duna::Shell
