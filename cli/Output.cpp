#include "Output.h"

#include "numbers/NumberText.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Duna::Cli {

namespace {

// A number cell's value; nothing for a text or a whole number.
std::optional<double> Figure(const TCell& cell)
{
    if (const auto* f = std::get_if<TFixed>(&cell))
        return f->Value;
    if (const auto* d = std::get_if<double>(&cell))
        return *d;
    return std::nullopt;
}

// Numbers in text and CSV: six decimals, enough for loci and profiles. A
// number without a value (a loss in dB of a line that returns power, an
// error against a design current of zero) is written as absent, never as
// the "nan" or "inf" of the C library.
QString CellText(const TCell& cell, char sep, const QString& absent)
{
    if (const auto* s = std::get_if<QString>(&cell))
        return *s;
    if (const auto* i = std::get_if<int>(&cell))
        return QString::number(*i);
    const double v = *Figure(cell);
    if (!std::isfinite(v))
        return absent;
    const auto* f = std::get_if<TFixed>(&cell);
    return NumberText(v, f ? f->Decimals : 6, sep);
}

} // namespace

QJsonValue JsonNumber(long double value)
{
    return std::isfinite(value) ? QJsonValue(static_cast<double>(value)) : QJsonValue();
}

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
            line << CellText(cell, sep, QString::fromLatin1(AbsentInText));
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

// A CSV field as CsvField quotes it, for a text already in UTF-8.
void AppendCsvField(std::string& line, const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

std::string CsvTable(const TTable& table, char sep)
{
    // Written straight into the one string: an analysis prints thousands
    // of cells for every design of a batch.
    std::string out;
    QStringList header;
    for (const QString& c : table.Columns)
        header << CsvField(c);
    out += header.join(QLatin1Char(',')).toStdString() + "\n";
    for (const auto& row : table.Rows) {
        bool first = true;
        for (const TCell& cell : row) {
            if (!first)
                out += ',';
            first = false;
            if (const auto* s = std::get_if<QString>(&cell)) {
                AppendCsvField(out, s->toStdString());
            } else if (const auto* i = std::get_if<int>(&cell)) {
                out += std::to_string(*i);
            } else {
                const double v = *Figure(cell);
                const auto* f = std::get_if<TFixed>(&cell);
                if (std::isfinite(v))
                    AppendCsvField(out, Platform::FormatFixed(1, f ? f->Decimals : 6, v, sep));
            }
        }
        out += '\n';
    }
    return out;
}

QJsonObject JsonObject(const TTable& table, size_t row, qsizetype first, qsizetype end)
{
    const std::vector<TCell>& cells = table.Rows[row];
    if (end < 0)
        end = table.Columns.size();
    QJsonObject o;
    for (qsizetype c = first; c < end && c < qsizetype(cells.size()); ++c) {
        const TCell& cell = cells[static_cast<size_t>(c)];
        if (const auto* s = std::get_if<QString>(&cell))
            o.insert(table.Columns[c], *s);
        else if (const auto* i = std::get_if<int>(&cell))
            o.insert(table.Columns[c], *i);
        else
            o.insert(table.Columns[c], JsonNumber(*Figure(cell)));
    }
    return o;
}

QJsonArray JsonRows(const TTable& table)
{
    QJsonArray rows;
    for (size_t r = 0; r < table.Rows.size(); ++r)
        rows.append(JsonObject(table, r));
    return rows;
}

namespace {
thread_local TJsonCapture* Capture = nullptr;
} // namespace

TJsonCapture::TJsonCapture() : m_outer(Capture) { Capture = this; }
TJsonCapture::~TJsonCapture() { Capture = m_outer; }

std::string JsonText(const QJsonObject& object)
{
    if (Capture) {
        Capture->Object = object;
        return {};
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace Duna::Cli
