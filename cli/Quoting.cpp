#include "Quoting.h"

namespace Duna::Cli {

namespace {

// A character that would break a line or act on a terminal: C0 and C1
// controls, DEL, and the Unicode line and paragraph separators.
bool IsControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

QString Escaped(const QString& text, bool backslash)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (backslash && c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (IsControl(c) && c <= 0xFF)
            out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        else if (IsControl(c))
            out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

} // namespace

std::string Quoted(const QString& text) { return "'" + Escaped(text, true).toStdString() + "'"; }

std::string OneLine(const std::string& message)
{
    return Escaped(QString::fromStdString(message), false).toStdString();
}

} // namespace Duna::Cli
