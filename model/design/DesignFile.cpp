#include "design/DesignFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Duna::Design {

namespace {

TReadOutcome Unreadable(const QString& problem)
{
    TReadOutcome out;
    out.Status = TReadStatus::Unreadable;
    out.Problem = problem;
    return out;
}

} // namespace

TReadOutcome ReadDesignFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Unreadable(QStringLiteral("файл не найден"));
    if (info.isDir())
        return Unreadable(QStringLiteral("это папка, а не файл"));
    // A pipe or a device is no design and might never end.
    if (!info.isFile())
        return Unreadable(QStringLiteral("это не обычный файл"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unreadable(QStringLiteral("файл не удаётся прочитать (%1)").arg(file.errorString()));
    // Read at most one byte past the limit, so a huge file or a device
    // that never ends costs nothing.
    const QByteArray bytes = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        return Unreadable(QStringLiteral("файл не удаётся прочитать (%1)").arg(file.errorString()));
    if (bytes.size() > LargestFile) {
        TReadOutcome out;
        out.Status = TReadStatus::NotADesign;
        out.Problem = QStringLiteral("файл слишком велик для проекта");
        return out;
    }
    return DesignFromBytes(bytes);
}

TWriteOutcome WriteDesignFile(const QString& path, const TDesign& design)
{
    TWriteOutcome out;
    QSaveFile file(path);
    const QByteArray bytes = DesignToBytes(design);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        out.Status = TWriteStatus::Failed;
        out.Problem = file.errorString();
        if (out.Problem.isEmpty())
            out.Problem = QStringLiteral("запись не удалась");
        file.cancelWriting();
    }
    return out;
}

} // namespace Duna::Design
