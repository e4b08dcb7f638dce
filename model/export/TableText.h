// A table as the windows show it (a header and rows of texts, numbers
// already written with the design's decimal separator) turned into the two
// forms a user takes it elsewhere in: tab-separated text for the clipboard,
// and CSV for a spreadsheet.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace Duna::Export {

struct TPlainTable {
    QStringList Header;
    std::vector<QStringList> Rows;
};

// The field separator that keeps the numbers whole: ';' beside a decimal
// comma, ',' beside a decimal point.
char CsvFieldSeparator(char decimalSep);

// UTF-8 with a byte-order mark first (spreadsheet programs then read the
// Cyrillic), the header then the rows, each line ending in "\r\n"; a field
// holding the field separator, a quote or a line break is quoted, its
// quotes doubled.
QByteArray CsvBytes(const TPlainTable& table, char decimalSep);

// The header then the rows, tabs between the cells and "\n" after each
// line; a tab or a line break inside a cell becomes a space so the cells
// stay where they are.
QString TabText(const TPlainTable& table);

} // namespace Duna::Export
