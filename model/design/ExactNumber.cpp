#include "design/ExactNumber.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>

namespace Duna::Design {

QString ExactNumberText(long double value)
{
    const bool negative = std::signbit(value);
    long double magnitude = std::fabs(value);
    if (magnitude == 0.0L)
        return negative ? QStringLiteral("-0x0p+0") : QStringLiteral("0x0p+0");
    // frexpl gives a fraction in [0.5, 1); its 64 significant bits, scaled
    // to an integer, are exactly the extended significand.
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    uint64_t significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
    exponent -= 64;
    // Drop trailing zero bits so short values read short (0.25 is 0x1p-2).
    while ((significand & 1u) == 0) {
        significand >>= 1;
        ++exponent;
    }
    QString text = negative ? QStringLiteral("-0x") : QStringLiteral("0x");
    text += QString::number(significand, 16);
    text += QLatin1Char('p');
    if (exponent >= 0)
        text += QLatin1Char('+');
    text += QString::number(exponent);
    return text;
}

std::optional<long double> ParseExactNumber(const QString& text)
{
    static const QRegularExpression grammar(QStringLiteral("^(-?)0[xX]([0-9a-fA-F]{1,16})[pP]([+-]?[0-9]{1,5})$"));
    const QRegularExpressionMatch m = grammar.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const uint64_t significand = m.captured(2).toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    const int exponent = m.captured(3).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Exact: a 64-bit integer fits the extended significand, and scaling by
    // a power of two is exact unless it overflows or goes subnormal.
    long double value = std::ldexp(static_cast<long double>(significand), exponent);
    if (!std::isfinite(value))
        return std::nullopt;
    if (!m.captured(1).isEmpty())
        value = -value;
    return value;
}

} // namespace Duna::Design
