#include "colours/ColourFile.h"
#include "colours/ColourPalette.h"
#include "files/FileAccess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace Duna::Shell {

namespace {

constexpr int kRecords = 7;
constexpr qint64 kRecordSize = 4;
constexpr qint64 kFileBytes = kRecords * kRecordSize; // 28

// Record index of the file image, little-endian: red in the lowest byte.
Platform::TColor RecordAt(const QByteArray& bytes, int index)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + index * kRecordSize;
    return Platform::TColor(p[0]) | (Platform::TColor(p[1]) << 8) | (Platform::TColor(p[2]) << 16) |
           (Platform::TColor(p[3]) << 24);
}

// The 28 bytes of colours[1..7], as RecordAt reads them back.
QByteArray FileImage(const TDevColors& colours)
{
    QByteArray bytes;
    bytes.reserve(kFileBytes);
    for (int k = 1; k <= kRecords; ++k) {
        const Platform::TColor c = colours[std::size_t(k)];
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((c >> shift) & 0xFF));
    }
    return bytes;
}

} // namespace

TColourLoad LoadColourFile(const QString& path, TDevColors& colours)
{
    TColourLoad result;

    // Reading needs no more than read access: a colour file on a read-only
    // medium or with its write bit cleared still gives its colours.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Result = TColourLoad::NotFound;
        return result;
    }

    // Only the first 28 bytes belong to us; whatever follows is left alone.
    // A plain file gives everything in one read, but a pipe or a network
    // file may hand it over in pieces, so keep asking until EOF.
    QByteArray bytes;
    bool failed = false;
    while (bytes.size() < kFileBytes) {
        const QByteArray piece = file.read(kFileBytes - bytes.size());
        if (piece.isEmpty()) {
            // read() gives an empty array both at EOF and on error; only
            // the error state tells them apart.
            failed = file.error() != QFileDevice::NoError;
            break;
        }
        bytes += piece;
    }

    // Records read in full are kept even when the rest is missing: the user
    // sees which bands came through, the others keep their colours.
    const int whole = int(bytes.size() / kRecordSize);
    for (int k = 0; k < whole; ++k)
        colours[std::size_t(k + 1)] = RecordAt(bytes, k);

    if (failed) {
        result.Result = TColourLoad::ReadError;
        result.Error = QStringLiteral("Read error: ") + ErrorText(file, "input failed");
    } else if (whole < kRecords) {
        result.Result = TColourLoad::ReadError;
        result.Error = QStringLiteral("Read beyond end of file");
    }
    return result;
}

QString SaveColourFile(const QString& path, const TDevColors& colours)
{
    const QByteArray bytes = FileImage(colours);

    // ReadWrite creates a missing file and, unlike WriteOnly, does not
    // truncate an existing one: a longer file keeps its tail.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return ErrorText(file, "File access denied");

    // A fresh open stands at byte 0, so the records go over the first 28.
    return WriteAndClose(file, bytes);
}

QString UserColourFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("dunacl.cl"));
}

QString SaveUserColourFile(const QString& path, const TDevColors& colours)
{
    // The copy is ours alone, so unlike the current directory's file it
    // has no tail to keep and is replaced whole.
    return ReplaceFile(path, FileImage(colours));
}

TStartupColours LoadStartupColours(const QString& localPath, const QString& userPath, TDevColors& colours)
{
    TStartupColours result;
    result.Load = LoadColourFile(localPath, colours);
    if (result.Load.Result != TColourLoad::NotFound)
        return result;

    // A broken copy must not leave half its colours behind: read into a
    // scratch set and take it only when all seven came through.
    TDevColors fromCopy = colours;
    if (!userPath.isEmpty() && LoadColourFile(userPath, fromCopy).Result == TColourLoad::Loaded) {
        colours = fromCopy;
        result.Load = TColourLoad{};
        result.UserCopy = true;
        return result;
    }
    const TDevColors defaults = DefaultDevColours();
    std::copy(defaults.begin() + 1, defaults.end(), colours.begin() + 1);
    return result;
}

} // namespace Duna::Shell
