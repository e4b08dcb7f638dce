// One result table in the three output formats: aligned text for a
// terminal, CSV with a header, JSON with stable keys. A cell is a text (as
// the window shows it) or a number.
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>
#include <variant>
#include <vector>

namespace Duna::Cli {

enum class TFormat { Text, Csv, Json };

// A number shown with a fixed count of decimals in text and CSV.
struct TFixed {
    double Value;
    int Decimals;
};

using TCell = std::variant<QString, double, int, TFixed>;

struct TTable {
    QStringList Columns; // also the JSON keys
    std::vector<std::vector<TCell>> Rows;
};

// Right-aligned columns, two blanks apart, a header line first.
std::string TextTable(const TTable& table, char sep);
// A header line, then one line per row; a field holding a comma, a quote or
// a line break is quoted.
std::string CsvTable(const TTable& table, char sep);
// A field of a CSV line: quoted when it holds a comma, a quote or a line
// break.
QString CsvField(const QString& text);
// The rows as an array of objects keyed by the column names.
QJsonArray JsonRows(const TTable& table);
// Line row of the table as an object keyed by the column names, the
// columns from first up to end (-1: the last).
QJsonObject JsonObject(const TTable& table, size_t row, qsizetype first = 0, qsizetype end = -1);
std::string JsonText(const QJsonObject& object);

// While one is alive, JsonText hands its object here and prints nothing: a
// run of many designs names each design in the object as the command built
// it, instead of reading the printed text back.
class TJsonCapture {
public:
    TJsonCapture();
    ~TJsonCapture();
    TJsonCapture(const TJsonCapture&) = delete;
    TJsonCapture& operator=(const TJsonCapture&) = delete;
    QJsonObject Object;

private:
    TJsonCapture* m_outer;
};

// A number's text in text and CSV output: decimals digits after sep.
QString NumberText(double value, int decimals, char sep);

// A number that is not finite has no figure. Every format says so in one
// way: a table cell in text shows AbsentInText, a CSV field is empty, JSON
// has null (JsonNumber, which every hand-built JSON object uses too).
inline constexpr const char* AbsentInText = "none";
QJsonValue JsonNumber(long double value);

} // namespace Duna::Cli
