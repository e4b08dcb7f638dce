/*
 * Writes files for the shell and turns Qt's I/O errors into text. Each function returns an empty
 * string on success, so callers test isEmpty().
 */
#include "files/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Duna::Shell {

QString ErrorText(const QFile& file, const char* fallback)
{
    const QString text = file.errorString();
    // Qt reports "Unknown error" when no cause is recorded; that text and an empty one both give
    // the fallback.
    if (text.isEmpty() || text == QLatin1String("Unknown error"))
        return QString::fromLatin1(fallback);
    return text;
}

QString WriteAndClose(QFile& file, const QByteArray& data)
{
    // The error is read before close, while the file still holds it.
    if (file.write(data) != data.size() || !file.flush()) {
        const QString text = ErrorText(file, "Disk write error");
        file.close();
        return text;
    }
    file.close();
    // Closing can still record an error after a successful flush, so it is checked too.
    if (file.error() != QFileDevice::NoError)
        return ErrorText(file, "Disk write error");
    return {};
}

QString ReplaceFile(const QString& path, const QByteArray& data)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(info.absolutePath()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().isEmpty() ? QStringLiteral("File access denied") : file.errorString();
    if (file.write(data) != data.size()) {
        const QString text = file.errorString();
        // cancelWriting drops the temporary file, so the file at path keeps its old content.
        file.cancelWriting();
        return text.isEmpty() ? QStringLiteral("Disk write error") : text;
    }
    if (!file.commit())
        return file.errorString().isEmpty() ? QStringLiteral("Disk write error") : file.errorString();
    return {};
}

} // namespace Duna::Shell
