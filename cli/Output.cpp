#include "Output.h"

#include "numbers/NumberText.h"

#include <QJsonDocument>

#include <algorithm>

namespace Duna::Cli {

namespace {

// Numbers in text and CSV: six decimals, enough for loci and profiles.
QString CellText(const TCell& cell, char sep)
{
    if (const auto* s = std::get_if<QString>(&cell))
        return *s;
    if (const auto* i = std::get_if<int>(&cell))
        return QString::number(*i);
    if (const auto* f = std::get_if<TFixed>(&cell))
        return NumberText(f->Value, f->Decimals, sep);
    return NumberText(std::get<double>(cell), 6, sep);
}

} // namespace

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString NumberText(double value, int decimals, char sep)
{
    return QString::fromStdString(Platform::FormatFixed(1, decimals, value, sep));
}

std::string TextTable(const TTable& table, char sep)
{
    std::vector<QStringList> lines;
    lines.push_back(table.Columns);
    for (const auto& row : table.Rows) {
        QStringList line;
        for (const TCell& cell : row)
            line << CellText(cell, sep);
        lines.push_back(line);
    }
    std::vector<qsizetype> widths(table.Columns.size(), 0);
    for (const QStringList& line : lines)
        for (qsizetype c = 0; c < line.size() && c < qsizetype(widths.size()); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    std::string out;
    for (const QStringList& line : lines) {
        QString text;
        for (qsizetype c = 0; c < line.size(); ++c) {
            if (c > 0)
                text += QStringLiteral("  ");
            text += line[c].rightJustified(widths[c]);
        }
        // An empty last column (a note on no line) leaves no trailing blanks.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        out += text.toStdString() + "\n";
    }
    return out;
}

std::string CsvTable(const TTable& table, char sep)
{
    std::string out;
    QStringList header;
    for (const QString& c : table.Columns)
        header << CsvField(c);
    out += header.join(QLatin1Char(',')).toStdString() + "\n";
    for (const auto& row : table.Rows) {
        QStringList line;
        for (const TCell& cell : row)
            line << CsvField(CellText(cell, sep));
        out += line.join(QLatin1Char(',')).toStdString() + "\n";
    }
    return out;
}

QJsonArray JsonRows(const TTable& table)
{
    QJsonArray rows;
    for (const auto& row : table.Rows) {
        QJsonObject o;
        for (qsizetype c = 0; c < table.Columns.size() && c < qsizetype(row.size()); ++c) {
            const TCell& cell = row[static_cast<size_t>(c)];
            if (const auto* s = std::get_if<QString>(&cell))
                o.insert(table.Columns[c], *s);
            else if (const auto* i = std::get_if<int>(&cell))
                o.insert(table.Columns[c], *i);
            else if (const auto* f = std::get_if<TFixed>(&cell))
                o.insert(table.Columns[c], f->Value);
            else
                o.insert(table.Columns[c], std::get<double>(cell));
        }
        rows.append(o);
    }
    return rows;
}

std::string JsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace Duna::Cli
