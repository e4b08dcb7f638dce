/*
 * Writes a plain table either as CSV bytes or as tab text. Each row passes through a line builder
 * that either quotes fields (CSV) or flattens tabs and line breaks to spaces (tab text). The lines
 * are joined header first.
 */
#include "export/TableText.h"

namespace Duna::Export {

namespace {

QString CsvField(const QString& field, QChar sep)
{
    // A field holding none of the four special characters is written as is. Otherwise its quotes
    // are doubled and it is wrapped in quotes, so a"b becomes "a""b".
    if (!field.contains(sep) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')) &&
        !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields, QChar sep)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvField(f, sep);
    return quoted.join(sep) + QStringLiteral("\r\n");
}

QString TabLine(const QStringList& cells)
{
    QStringList flat;
    for (QString c : cells) {
        // The CR LF pair is replaced before single characters so it becomes one space rather than
        // two.
        c.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        for (const QChar ch : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
            c.replace(ch, QLatin1Char(' '));
        flat << c;
    }
    return flat.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

} // namespace

char CsvFieldSeparator(char decimalSep) { return decimalSep == ',' ? ';' : ','; }

QByteArray CsvBytes(const TPlainTable& table, char decimalSep)
{
    const QChar sep = QLatin1Char(CsvFieldSeparator(decimalSep));
    // U+FEFF opens the text and becomes the three-byte mark once encoded as UTF-8.
    QString text(QChar(0xFEFF));
    text += CsvLine(table.Header, sep);
    for (const QStringList& row : table.Rows)
        text += CsvLine(row, sep);
    return text.toUtf8();
}

QString TabText(const TPlainTable& table)
{
    QString text = TabLine(table.Header);
    for (const QStringList& row : table.Rows)
        text += TabLine(row);
    return text;
}

} // namespace Duna::Export
