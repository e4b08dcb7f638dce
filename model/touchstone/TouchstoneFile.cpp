// A Touchstone file from the disk, and the one-line messages of a problem.
#include "touchstone/TouchstoneNetwork.h"

#include <QFile>
#include <QFileInfo>

namespace Duna::Touchstone {

TReadOutcome ReadFile(const QString& path)
{
    const QFileInfo info(path);
    TReadOutcome out;
    if (info.isDir()) {
        out.Problem = TProblem::Directory;
        out.English = QStringLiteral("a folder, not a file");
        out.Russian = QStringLiteral("это папка, а не файл");
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.Problem = TProblem::Unreadable;
        out.English = QStringLiteral("cannot be read: ") + file.errorString();
        out.Russian = QStringLiteral("не удаётся прочитать: ") + file.errorString();
        return out;
    }
    // Read one byte past the limit, so a file that grows meanwhile is caught too.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        out.Problem = TProblem::TooLarge;
        out.English = QStringLiteral("larger than 50 MiB");
        out.Russian = QStringLiteral("файл больше 50 МиБ");
        return out;
    }
    if (file.error() != QFileDevice::NoError) {
        out.Problem = TProblem::Unreadable;
        out.English = QStringLiteral("cannot be read: ") + file.errorString();
        out.Russian = QStringLiteral("не удаётся прочитать: ") + file.errorString();
        return out;
    }
    return ReadBytes(bytes, info.fileName());
}

namespace {

// "file, line L, column C: text", with as much of the place as the outcome knows.
QString Located(const TReadOutcome& outcome, const QString& shownName, const QString& line, const QString& column,
                const QString& text)
{
    QString place = shownName;
    if (outcome.Line > 0)
        place += QStringLiteral(", %1 %2").arg(line).arg(outcome.Line);
    if (outcome.Line > 0 && outcome.Column > 0)
        place += QStringLiteral(", %1 %2").arg(column).arg(outcome.Column);
    return place + QStringLiteral(": ") + text;
}

} // namespace

QString EnglishMessage(const TReadOutcome& outcome, const QString& shownName)
{
    return Located(outcome, shownName, QStringLiteral("line"), QStringLiteral("column"), outcome.English);
}

QString RussianMessage(const TReadOutcome& outcome, const QString& shownName)
{
    return Located(outcome, shownName, QStringLiteral("строка"), QStringLiteral("столбец"), outcome.Russian);
}

} // namespace Duna::Touchstone
