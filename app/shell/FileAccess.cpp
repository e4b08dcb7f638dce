/*
 * Turns a QFile's last error into text for the user, and writes a buffer checking the write, the
 * flush and the close in turn.
 */
#include "FileAccess.h"

namespace Duna::Shell {

QString ErrorText(const QFile& file, const char* fallback)
{
    const QString text = file.errorString();
    // Qt's generic "Unknown error" counts as no text, so the caller's fallback is shown.
    if (text.isEmpty() || text == QLatin1String("Unknown error"))
        return QString::fromLatin1(fallback);
    return text;
}

QString WriteAndClose(QFile& file, const QByteArray& data)
{
    if (file.write(data) != data.size() || !file.flush()) {
        const QString text = ErrorText(file, "Disk write error");
        file.close();
        return text;
    }
    file.close();
    // A close can still fail after a good flush, so its error is checked too.
    if (file.error() != QFileDevice::NoError)
        return ErrorText(file, "Disk write error");
    return {};
}

} // namespace Duna::Shell
