#include "numbers/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace Platform {

namespace {

char g_separator = 0; // 0: not yet read from the system

locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "%.*Lf" in the C locale. The largest extended value alone has 4933
// integer digits, and the count of decimals is the caller's: a text too
// long for the small buffer is sized from the first pass and written again.
std::string PrintedFixed(int decimals, long double value)
{
    const locale_t old = uselocale(CLocale());
    char small[64];
    const int len = std::snprintf(small, sizeof small, "%.*Lf", decimals, value);
    std::string s;
    if (len > 0 && static_cast<size_t>(len) < sizeof small) {
        s.assign(small, static_cast<size_t>(len));
    } else if (len > 0) {
        s.resize(static_cast<size_t>(len) + 1);
        std::snprintf(s.data(), s.size(), "%.*Lf", decimals, value);
        s.resize(static_cast<size_t>(len));
    }
    uselocale(old);
    return s;
}

// The same text, many times quicker, for a value that is a double (the
// analysis's figures): the same exact expansion rounded half to even.
// Empty for any other value or a text longer than a line.
std::string QuickFixed(int decimals, long double value)
{
    const double exact = static_cast<double>(value);
    if (!std::isfinite(exact) || static_cast<long double>(exact) != value)
        return {};
    char small[64];
    const auto [end, error] = std::to_chars(small, small + sizeof small, exact, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(small, end) : std::string();
}

} // namespace

EConvertError::EConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid floating point value")
{
}

char SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

char DecimalSeparator()
{
    if (g_separator == 0)
        g_separator = SystemDecimalSeparator();
    return g_separator;
}

void SetDecimalSeparator(char sep) { g_separator = sep; }

bool TryStrToFloat(const std::string& text, char sep, long double& value)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    std::string plain; // the number with '.' as separator, for the C locale
    if (i < n && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    int digits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            plain += c;
            ++digits;
        } else if (c == sep && !separatorSeen) {
            plain += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        int expDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++expDigits)
            plain += text[i];
        if (expDigits == 0)
            return false;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return false;

    errno = 0;
    char* end = nullptr;
    const long double v = strtold_l(plain.c_str(), &end, CLocale());
    if (end != plain.c_str() + plain.size())
        return false;
    if (errno == ERANGE && std::isinf(v))
        return false; // beyond the extended range
    // An underflow passes silently, as it does in all arithmetic here.
    value = v;
    return true;
}

TTextFault ReadNumber(const QString& text, char sep, long double& value)
{
    if (text.trimmed().isEmpty())
        return TTextFault::Empty;
    long double v = 0.0L;
    if (!TryStrToFloat(text.toStdString(), sep, v))
        return TTextFault::NotNumber;
    value = v;
    return TTextFault::None;
}

long double StrToFloat(const std::string& text, char sep)
{
    long double v = 0.0L;
    if (!TryStrToFloat(text, sep, v))
        throw EConvertError(text);
    return v;
}

long double StrToFloat(const std::string& text) { return StrToFloat(text, DecimalSeparator()); }

std::string FormatFixed(int width, int decimals, long double value, char sep)
{
    if (decimals < 0)
        decimals = 0;
    if (width < 0)
        width = 0;
    std::string s = QuickFixed(decimals, value);
    if (s.empty())
        s = PrintedFixed(decimals, value);
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos)
        s.erase(0, 1); // "-0.00" reads as zero to the user
    for (char& c : s)
        if (c == '.')
            c = sep;
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

std::string FormatFixed(int width, int decimals, long double value)
{
    return FormatFixed(width, decimals, value, DecimalSeparator());
}

long double TextToFloat(const QString& text) { return StrToFloat(text.toStdString()); }

QString FormatText(int width, int decimals, long double value)
{
    return QString::fromStdString(FormatFixed(width, decimals, value));
}

int RoundHalfEvenClamped(long double v, int lo, int hi)
{
    if (std::isnan(v))
        return std::clamp(0, lo, hi);
    return static_cast<int>(std::nearbyint(std::clamp(v, static_cast<long double>(lo), static_cast<long double>(hi))));
}

bool FitsInt64(long double v)
{
    // Judged on the rounded value: 2^63 - 0.5 is below 2^63 but rounds to it.
    // Both ends are exact in extended precision.
    if (!std::isfinite(v))
        return false;
    const long double r = std::nearbyint(v);
    return r >= -9223372036854775808.0L && r < 9223372036854775808.0L;
}

int64_t RoundHalfEven(long double v) { return static_cast<int64_t>(std::nearbyint(v)); }

} // namespace Platform
