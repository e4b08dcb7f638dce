#include "report/ReportText.h"
#include "files/FileAccess.h"

#include <QFile>
#include <QStringList>

namespace Duna::Shell {

namespace {

// Windows-1251, upper half below the Cyrillic alphabet: 0x80..0xBF.
// 0x98 has no character. Kept as our own table so the report does not
// depend on which code pages the installed Qt/ICU happens to carry.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

char ByteFor(char32_t u)
{
    if (u < 0x80)
        return char(u);
    if (u >= 0x0410 && u <= 0x044F) // А..я in alphabet order
        return char(0xC0 + (u - 0x0410));
    for (int i = 0; i < 64; ++i)
        if (kCp1251High[i] != 0 && kCp1251High[i] == u)
            return char(0x80 + i);
    return '?';
}

const char* const kCrLf = "\r\n";

} // namespace

QByteArray ToCp1251(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // By code point, so a character outside the BMP gives one '?', not two.
    for (const char32_t u : text.toUcs4())
        out.append(ByteFor(u));
    return out;
}

QByteArray BuildReport(const TReportInput& in)
{
    const QChar tab(u'\t');

    QStringList titles;
    if (in.CurrentMode)
        titles << QStringLiteral("I") << QStringLiteral("/ I");
    else
        titles << QStringLiteral("E") << QStringLiteral("/ E");
    titles << QStringLiteral("R") << QStringLiteral("X") << QStringLiteral("E") << QStringLiteral("jE")
           << QStringLiteral("Rtr") << QStringLiteral("Xtr") << QStringLiteral("SWR") << in.LengthCaption
           << QStringLiteral("Z0");

    QByteArray out;
    out += ToCp1251(QStringLiteral("  ") + titles.join(tab));
    out += kCrLf;
    out += kCrLf;

    for (const TReportRow& row : in.Rows) {
        // Only the exact text "0" marks a row as unused; "0,0" or an empty
        // box is what the user typed and goes into the report as shown.
        if (row.Fields[0] == QLatin1String("0"))
            continue;
        QString line = QStringLiteral("  ");
        for (std::size_t i = 0; i < row.Fields.size(); ++i) {
            if (i != 0)
                line += tab;
            line += row.Fields[i];
        }
        out += ToCp1251(line);
        out += kCrLf;
    }

    out += kCrLf;
    out += ToCp1251(QStringLiteral("  Входное сопротивление  R=") + in.RSumm + tab + QStringLiteral("X=") +
                    in.XSum);
    out += kCrLf;
    return out;
}

QString ReportPathFor(const QString& chosen)
{
    // Any dot counts, even one in a folder name: "/home/a.b/report" is left
    // as chosen. The save dialog has normally added ".txt" already.
    if (chosen.contains(u'.'))
        return chosen;
    return chosen + QStringLiteral(".txt");
}

QString WriteReportFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ErrorText(file, "File access denied");

    return WriteAndClose(file, data);
}

} // namespace Duna::Shell
