// The number and text pieces the Touchstone reader is made of, kept apart
// so the reader reads as the file's grammar.
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace Duna::Touchstone::Detail {

// One line of the file: its number, and its text with the comment (from
// '!') and the blanks around it taken away; Column: where the text begins
// in the line, counted in bytes from 1, so a message can point at a field.
struct TLine {
    int Number = 0;
    QByteArray Text;
    int Column = 1;
};

// One field of a line and the column (from 1) it begins at.
struct TField {
    QByteArray Text;
    int Column = 1;
};

// The file's lines (CRLF or LF), comments stripped; empty lines kept out.
QList<TLine> SplitLines(const QByteArray& bytes);

// The line of the first byte that is no text (a control byte other than a
// tab, a line break or a form feed), or 0.
int FirstBinaryLine(const QByteArray& bytes);

// The fields of a line, split at blanks and tabs; none for a blank text.
QList<TField> Fields(const TLine& line);

// A field as a number, read the same under every locale; comma: the file
// writes a decimal comma. Empty when the field is no number ("nan" and
// "inf" are numbers here, and an overflow is infinite; the caller refuses
// them by FiniteAsDouble).
std::optional<long double> ParseNumber(QByteArray field, bool comma);

// The reader holds its numbers in long double, but what becomes of them is
// double at the latest (the printed tables, the window's texts, the JSON):
// 1e999 is finite in long double and an overflow everywhere after. A
// number is taken only when it is finite as a double.
bool FiniteAsDouble(long double v);

} // namespace Duna::Touchstone::Detail
