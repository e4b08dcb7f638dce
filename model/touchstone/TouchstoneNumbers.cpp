/*
 * Turns raw file bytes into numbered lines with comments removed, splits them into fields
 * separated by blanks, and reads each field as a number the same way under every locale.
 * SplitLines produces the lines and Fields the fields. A field's column is the line's Column plus
 * its offset in the trimmed text, so a message points at the right byte of the original line.
 * FirstBinaryLine works on the raw bytes.
 */
#include "touchstone/TouchstoneNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Duna::Touchstone::Detail {

namespace {

// The blanks QByteArray::trimmed and simplified take away.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

} // namespace

QList<TLine> SplitLines(const QByteArray& bytes)
{
    QList<TLine> lines;
    int number = 0;
    // Splitting at '\n' counts every line from 1, including empty and comment-only ones, so Number
    // stays the file's own line number.
    for (QByteArray text : bytes.split('\n')) {
        ++number;
        // The comment is cut before blanks are counted, so a line like "  ! note" leaves no text
        // and is not kept.
        if (const qsizetype bang = text.indexOf('!'); bang >= 0)
            text.truncate(bang);
        // lead counts the blanks that trimmed will remove from the front; for example, "\t 1 2"
        // has lead 2 and so Column 3.
        qsizetype lead = 0;
        while (lead < text.size() && Blank(text[lead]))
            ++lead;
        text = text.trimmed(); // also the '\r' of CRLF
        if (!text.isEmpty())
            lines.push_back({number, text, static_cast<int>(lead) + 1});
    }
    return lines;
}

int FirstBinaryLine(const QByteArray& bytes)
{
    // Only '\n' raises the count, so a control byte on the file's third line returns 3; a '\r' or
    // a form feed is allowed anywhere.
    int line = 1;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\n')
            ++line;
        else if ((u < 0x20 && u != '\t' && u != '\r' && u != '\f') || u == 0x7f)
            return line;
    }
    return 0;
}

QList<TField> Fields(const TLine& line)
{
    QList<TField> fields;
    const QByteArray& text = line.Text;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && Blank(text[i]))
            ++i;
        const qsizetype begin = i;
        while (i < text.size() && !Blank(text[i]))
            ++i;
        if (i > begin)
            fields.push_back({text.mid(begin, i - begin), line.Column + static_cast<int>(begin)});
    }
    return fields;
}

std::optional<long double> ParseNumber(QByteArray field, bool comma)
{
    // With comma set, "1,5" reads as 1.5; CheckSeparators has already refused a field that holds
    // two commas.
    if (comma)
        field.replace(',', '.');
    // from_chars refuses a leading '+', which instruments do write.
    const char* begin = field.constData();
    const char* end = begin + field.size();
    const bool plus = begin != end && *begin == '+';
    if (plus)
        ++begin;
    // One sign at most: "+-5" is no number, though from_chars would read
    // the "-5" left after the '+' (it refuses "-+5" and "--5" itself).
    if (begin == end || (plus && (*begin == '-' || *begin == '+')))
        return std::nullopt;
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars must consume the whole field: "1.5x" stops short of end and is not a number.
    if (ptr != end)
        return std::nullopt;
    // An overflow such as "1e99999" comes back infinite rather than empty, so the caller reports
    // NotFinite instead of NotANumber.
    if (ec == std::errc::result_out_of_range)
        return std::numeric_limits<long double>::infinity();
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

// Casting to double turns a long double beyond double's range into infinity, which isfinite then
// refuses.
bool FiniteAsDouble(long double v) { return std::isfinite(static_cast<double>(v)); }

} // namespace Duna::Touchstone::Detail
