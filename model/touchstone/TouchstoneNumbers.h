// The number and text pieces the Touchstone reader is made of, kept apart
// so the reader reads as the file's grammar.
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace Duna::Touchstone::Detail {

// One line of the file: its number, and its text with the comment (from
// '!') and the blanks around it taken away.
struct TLine {
    int Number = 0;
    QByteArray Text;
};

// The file's lines (CRLF or LF), comments stripped; empty lines kept out.
QList<TLine> SplitLines(const QByteArray& bytes);

// The line of the first byte that is no text (a control byte other than a
// tab, a line break or a form feed), or 0.
int FirstBinaryLine(const QByteArray& bytes);

// The fields of a line, split at blanks and tabs.
QList<QByteArray> Fields(const QByteArray& text);

// A field as a number, read the same under every locale; comma: the file
// writes a decimal comma. Empty when the field is no number ("nan" and
// "inf" are numbers here; the caller refuses them by std::isfinite).
std::optional<long double> ParseNumber(QByteArray field, bool comma);

} // namespace Duna::Touchstone::Detail
